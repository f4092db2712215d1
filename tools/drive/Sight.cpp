/*
 * Builds a snapshot of what the camera shows and answers questions about it: which nodes match a
 * target, where a tap would reach them, and what stands on the screen as text. The constructor
 * gathers marks, colliders first and then renderers in drawing order, and the queries read an
 * element's place in that list as its depth. Examine judges one node from the marks, FindReach
 * looks for a point where a tap gets through, and Find, Tappables and Describe build on both.
 * Marks hold plain pointers to nodes and graphics, so a Sight must not be used after those are
 * destroyed.
 */
#include "Sight.h"

#include "Script.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "kit/screens/ViewManager.h"

#include <fmt/format.h>

#include <unordered_set>

namespace com::Ostavel::Drive {
namespace {

// At or below this alpha a graphic counts as unseen: its text is dropped, and it matters only
// where it can still take a tap.
constexpr float faintest = 0.02f;
// From this alpha up, a large graphic in front dims what lies behind it for Describe. A layer of
// alpha 0.5 passes this threshold but not the opaque one, so Examine still returns a button
// beneath it, while Describe merely counts that button if no tap reaches it.
constexpr float dimming = 0.3f;
constexpr float opaque = 0.95f;

Node* PressHandlerOf(Node* node) {
    return EventSystem::FindHandler<IPressHandler>(node);
}

// Collapses each run of white space, line breaks included, to one space, so that a wrapped label
// such as "Buy" over "now" can be matched as "Buy now".
std::string OnOneLine(std::string_view text) {
    std::string line;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;)
        line += line.empty() ? word : ' ' + word;
    return line;
}

/// "Row[2]" for the second of several active siblings called Row; otherwise the plain name.
std::string NumberedName(const Node& node, bool evenIfAlone = false) {
    int count = 0;
    int place = 1;
    for (int i = 0; node.Parent() && i < node.Parent()->ChildCount(); ++i) {
        const Node& sibling = node.Parent()->Child(i);
        // Inactive siblings are not counted, so the numbers shift when a sibling is switched on or
        // off. With three active Rows, the count stands at 2 on reaching the second, which becomes
        // Row[2].
        count += sibling.IsActiveSelf() && sibling.Name() == node.Name();
        if (&sibling == &node)
            place = count;
    }
    return count > 1 || evenIfAlone ? fmt::format("{}[{}]", node.Name(), place) : node.Name();
}

std::string OpenScreens() {
    std::vector<std::string> names;
    for (const ScreenBehaviour* screen : ViewManager::CurrentScreens()) {
        if (screen)
            names.push_back(screen->TypeName());
    }
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, " > "));
}

// Compares from the last name upwards, one parent per slash. A plain name matches a sibling of any
// number, while Row[1] also matches a Row that stands alone.
bool EndsWithPath(const Node* node, std::string_view tail) {
    if (!node)
        return false;
    const size_t slash = tail.rfind('/');
    // Without a slash, npos + 1 wraps to 0, so the whole tail is taken as the name.
    const std::string_view last = tail.substr(slash + 1);
    const bool matches = last == node->Name() || (last.ends_with(']') && last == NumberedName(*node, true));
    return matches && (slash == tail.npos || EndsWithPath(node->Parent(), tail.substr(0, slash)));
}

}

Sight::Sight() : _view(Camera::MainView()) {
    Canvas::FollowCamera();
    const auto add = [&](Component& component, const Rect& bounds, bool isCollider) {
        if (bounds.Overlaps(_view))
            _marks.push_back(
                {.node = &component.GetNode(), .area = bounds.Intersection(_view), .isCollider = isCollider});
    };
    // Colliders go in before anything drawn, so they rank below every canvas graphic when depth is
    // compared.
    for (Collider* collider : Collider::All())
        add(*collider, collider->Bounds(), true);
    for (Renderer* renderer : Renderer::InDrawingOrder()) {
        if (const auto* canvas = dynamic_cast<Canvas*>(renderer))
            AddCanvas(*canvas);
        else
            add(*renderer, renderer->Bounds(), false);
    }

    std::unordered_set<Node*> known;
    for (const Mark& mark : _marks) {
        // Stops at the first node already known, because its ancestors were added along with it.
        // This way each node is listed once.
        for (Node* node = mark.node; node && known.insert(node).second; node = node->Parent())
            _nodes.push_back(node);
    }
}

void Sight::AddCanvas(const Canvas& canvas) {
    if (!canvas.Bounds().Overlaps(_view))
        return;
    std::vector<Appearance> shown;
    canvas.Collect(shown);
    for (const Appearance& appearance : shown) {
        const Graphic& graphic = *appearance.graphic;
        Node& node = graphic.GetNode();
        const Rect area = node.World().Bounds(graphic.DrawnRect()).Intersection(appearance.clip);
        const float alpha = appearance.Shade().a;
        // An unseen graphic gets an empty text, so the later tests for an empty text leave out
        // invisible labels too.
        _marks.push_back(
            {&node, area, alpha, &canvas, appearance, alpha > faintest ? OnOneLine(graphic.PlainText()) : ""});
    }
}

// Searches from the back of the list, so the topmost blocking graphic wins. Only canvas graphics
// can block; colliders and other renderers are passed over.
const Sight::Mark* Sight::BlockerAt(Vector2 world) const {
    const auto blocker = std::find_if(_marks.rbegin(), _marks.rend(),
                                      [&](const Mark& mark) { return mark.canvas && mark.appearance.Blocks(world); });
    return blocker == _marks.rend() ? nullptr : &*blocker;
}

bool Sight::IsLarge(const Rect& area) const {
    return area.Width() * area.Height() >= _view.Width() * _view.Height() / 4;
}

// Pixels are not looked at, and frames and glows are mostly holes, so only what is large counts as a panel.
bool Sight::IsBehindPanel(const Mark& mark, float alpha) const {
    // The mark must be an element of _marks itself, not a copy, since its address tells where the
    // graphics above it begin. A panel hides it only by enclosing its whole area and blocking at
    // its center, and the mark's own descendants do not count.
    return std::any_of(&mark + 1, _marks.data() + _marks.size(), [&](const Mark& over) {
        return over.canvas && over.alpha >= alpha && IsLarge(over.area) && over.area.Union(mark.area) == over.area &&
               over.appearance.Blocks(mark.area.Center()) && !over.node->IsUnder(*mark.node);
    });
}

// Returns nothing when no usable mark is left, for instance when an opaque panel covers them. A
// node that is visible but cannot be tapped still gives a finding, with an obstacle in place of a
// reach.
std::optional<Sight::Finding> Sight::Examine(Node& node) const {
    Finding finding{&node};
    const bool hasCollider =
        std::ranges::any_of(_marks, [&](const Mark& m) { return m.isCollider && m.node == &node; });
    finding.tappable = hasCollider || PressHandlerOf(&node);

    std::vector<const Mark*> marks;
    for (const Mark& mark : _marks) {
        // An invisible touch area is there to be named; a panel that has faded out is not.
        const bool takesTaps = finding.tappable && mark.canvas && mark.appearance.alpha > faintest &&
                               mark.appearance.graphic->BlocksTouches();
        if (!mark.node->IsUnder(node) || (mark.alpha <= faintest && !takesTaps) || IsBehindPanel(mark, opaque))
            continue;
        if (!mark.text.empty())
            finding.texts.push_back(mark.text);
        // When the node has a collider, only collider marks are kept as places to tap; texts of
        // its graphics have already been collected above.
        if (mark.isCollider || !hasCollider)
            marks.push_back(&mark);
    }
    if (marks.empty())
        return std::nullopt;
    finding.center = ToScript(marks.front()->area.Center());
    FindReach(finding, marks);
    return finding;
}

void Sight::FindReach(Finding& finding, const std::vector<const Mark*>& marks) const {
    Node* handler = PressHandlerOf(finding.node);
    const auto reaches = [&](const Mark& mark, Vector2 point) {
        const Mark* blocker = BlockerAt(point);
        // A press goes to the handler of the topmost graphic, so an icon or label lying on the
        // button is no obstacle as long as it leads to the same handler.
        if (handler && !mark.isCollider)
            return blocker && PressHandlerOf(blocker->node) == handler;
        // Marks share one contiguous list, so a lower address means drawn earlier: a blocker
        // beneath this mark does not stop the tap.
        return !blocker || blocker < &mark || blocker->node->IsUnder(*finding.node);
    };

    // Tries the center first and the edges last, 49 points per mark. On an area 100 wide and 40
    // high the first point is 50,20 from its corner, the next 30,20; the outermost fractions find
    // targets of which only a rim is uncovered.
    constexpr std::array fractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
    for (const Mark* mark : marks) {
        for (const float y : fractions) {
            for (const float x : fractions) {
                if (const Vector2 point = mark->area.min + mark->area.Size() * Vector2{x, y}; reaches(*mark, point)) {
                    finding.reach = ToScript(point);
                    return;
                }
            }
        }
    }
    const Mark* blocker = BlockerAt(marks.front()->area.Center());
    finding.obstacle = blocker && blocker > marks.front() ? "is covered by " + ShortPath(*blocker->node)
                                                          : "has no graphic there that takes touches";
}

std::vector<Sight::Finding> Sight::Find(std::string_view target) const {
    const std::string words = Unquoted(target);
    std::vector<Finding> findings;
    const auto consider = [&](Node& node) {
        if (auto finding = Examine(node))
            findings.push_back(std::move(*finding));
    };
    if (target.starts_with('"')) {
        for (const Mark& mark : _marks) {
            if (Says(mark.text, words))
                consider(*mark.node);
        }
    } else if (target.starts_with('@')) {
        // A text by its term, in whichever language it is shown.
        for (const Mark& mark : _marks) {
            const auto* text = mark.canvas ? dynamic_cast<const Text*>(mark.appearance.graphic) : nullptr;
            if (text && !mark.text.empty() && text->GetTerm().Name() == target.substr(1))
                consider(*mark.node);
        }
    } else {
        for (Node* node : _nodes) {
            if (EndsWithPath(node, target))
                consider(*node);
        }
    }
    // False sorts before true, so reachable findings come first, then exact texts, then tappable
    // nodes, and last from top to bottom and left to right. Rounding y keeps a row together: 199.8
    // and 200.3 both count as 200, and x decides.
    std::ranges::stable_sort(findings, {}, [&](const Finding& finding) {
        const bool whole = !finding.texts.empty() && finding.texts.front() == words;
        return std::tuple(!finding.reach, !whole, !finding.tappable, std::round(finding.center.y), finding.center.x);
    });
    return findings;
}

// Several graphics may lead to one handler, so a node is added only the first time it is met.
std::vector<Node*> Sight::TappableNodes() const {
    std::vector<Node*> nodes;
    for (const Mark& mark : _marks) {
        Node* node = mark.isCollider ? mark.node : mark.canvas ? PressHandlerOf(mark.node) : nullptr;
        if (node && std::ranges::find(nodes, node) == nodes.end())
            nodes.push_back(node);
    }
    return nodes;
}

std::vector<Sight::Finding> Sight::Tappables() const {
    std::vector<Finding> findings;
    for (Node* node : TappableNodes()) {
        // Keeps only findings with a reach, which TappablePoints relies on when it dereferences
        // it.
        if (auto finding = Examine(*node); finding && finding->reach)
            findings.push_back(std::move(*finding));
    }
    return findings;
}

std::vector<Vector2> Sight::TappablePoints() const {
    std::vector<Vector2> points;
    for (const Finding& finding : Tappables())
        points.push_back(*finding.reach);
    return points;
}

std::string Sight::Describe() const {
    struct Line {
        Vector2 at;
        std::string words;
    };
    std::vector<Line> lines;
    const auto add = [&](Vector2 at, std::string_view kind, const Node& node, std::string_view rest) {
        lines.push_back({at, fmt::format("{:<4} {}{}", kind, ShortPath(node), rest)});
    };
    // True when no mark under the node is free of a dimming panel, which includes a node with no
    // marks at all.
    const auto isDimmed = [&](const Node& node) {
        return std::ranges::all_of(_marks,
                                   [&](const Mark& m) { return !m.node->IsUnder(node) || IsBehindPanel(m, dimming); });
    };

    // A button's texts stand on its own line; those of a whole panel that takes taps do not.
    std::vector<const Node*> buttons;
    int dimmed = 0;
    for (Node* node : TappableNodes()) {
        const auto finding = Examine(*node);
        // Nodes that Examine rejects are dropped silently; only those it still finds add to the
        // dimmed count. A node with a reach is listed even under a dimmer.
        if (!finding || (!finding->reach && isDimmed(*node))) {
            dimmed += finding.has_value();
            continue;
        }
        std::string rest;
        if (!IsLarge(node->WorldRect())) {
            buttons.push_back(node);
            for (const Mark& mark : _marks) {
                if (!mark.text.empty() && PressHandlerOf(mark.node) == node)
                    rest += fmt::format(" \"{}\"", mark.text);
            }
        }
        add(finding->reach.value_or(finding->center), "tap", *node,
            finding->reach ? rest : rest + " " + finding->obstacle);
    }
    for (const Mark& mark : _marks) {
        if (!mark.text.empty() && std::ranges::find(buttons, PressHandlerOf(mark.node)) == buttons.end() &&
            !IsBehindPanel(mark, dimming))
            add(ToScript(mark.area.Center()), "text", *mark.node, fmt::format(" \"{}\"", mark.text));
    }
    for (const Node* node : _nodes) {
        if (const auto* list = node->Get<ScrollView>(); list && !isDimmed(*node)) {
            const Vector2 position = list->NormalizedPosition();
            // A vertical position is inverted, so the percentage grows as y falls: 0.75 reads as
            // 25%.
            add(ToScript(node->WorldRect().Center()), "list", *node,
                fmt::format(" at {}%", Saturate<int>(0.5f + 100 * (list->IsVertical() ? 1 - position.y : position.x))));
        }
    }

    std::ranges::stable_sort(lines, {}, [](const Line& line) { return std::pair(std::round(line.at.y), line.at.x); });
    std::string description = fmt::format("screens: {}\n", OpenScreens());
    for (const Line& line : lines)
        description += fmt::format("{:>10} {}\n", fmt::format("{:.0f},{:.0f}", line.at.x, line.at.y), line.words);
    if (dimmed > 0)
        description += fmt::format("and {} tappable under a dimmer\n", dimmed);
    return description;
}

std::vector<std::string> Sight::CrampedTexts(float smallest) const {
    std::vector<std::string> lines;
    for (const Mark& mark : _marks) {
        const auto* text = mark.canvas ? dynamic_cast<const Text*>(mark.appearance.graphic) : nullptr;
        if (!text || mark.text.empty() || IsBehindPanel(mark, opaque))
            continue;
        // Allows half a unit of slack: with a smallest size of 20, 19.5 passes and 19.4 is listed.
        // Overflowing text is listed at any size.
        if (const float size = text->FittedFontSize(); size < smallest - 0.5f || text->Overflows())
            lines.push_back(fmt::format("{:.0f}{} {} \"{}\"", size, text->Overflows() ? " and sticks out" : "",
                                        ShortPath(*mark.node), mark.text));
    }
    return lines;
}

// Adds parents until at most one known node ends with the path, or the root is reached. The result
// follows the form EndsWithPath reads, so it can serve as a target for Find.
std::string Sight::ShortPath(const Node& node) const {
    std::string path = NumberedName(node);
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        path = NumberedName(*above) + '/' + path;
        if (std::ranges::count_if(_nodes, [&](const Node* other) { return EndsWithPath(other, path); }) <= 1)
            break;
    }
    return path;
}

// Finds the words only where they do not cut through a longer word or number; empty words match
// nothing.
bool Sight::Says(std::string_view text, std::string_view words) {
    const auto isA = [&](int (*kind)(int), size_t at) {
        // The size check also covers at - 1 at the start of the text, where it wraps to a huge
        // index. The cast is needed because the character functions are undefined for negative
        // values.
        return at < text.size() && kind(static_cast<unsigned char>(text[at]));
    };
    const auto isInWord = [&](size_t at) {
        // A point or comma between two digits belongs to the number, so "500" is not found in
        // "1,500", yet "5" is found in "Costs 5." because no digit follows the point.
        const bool isSeparator = at < text.size() && (text[at] == '.' || text[at] == ',');
        return isA(std::isalnum, at) || (isSeparator && isA(std::isdigit, at - 1) && isA(std::isdigit, at + 1));
    };
    const auto splits = [&](size_t at) { return isInWord(at - 1) && isInWord(at); };
    for (size_t at = text.find(words); at != text.npos && !words.empty(); at = text.find(words, at + 1)) {
        if (!splits(at) && !splits(at + words.size()))
            return true;
    }
    return false;
}

Vector2 Sight::Flip(Vector2 point) {
    return {point.x, ScreenSize.y - point.y};
}

Vector2 Sight::ToScript(Vector2 world) const {
    // Measures from the view's lower left corner and scales both axes by the height ratio, then
    // flips y to run downwards. With a view 10 high and a screen 1000 high, a point 2 above the
    // bottom lands at y 800.
    return Flip((world - _view.min) * (ScreenSize.y / _view.Height()));
}

}
