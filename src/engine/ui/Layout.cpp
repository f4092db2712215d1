/*
 * Sizes nodes and places their children, in passes. `Rebuild` and `RebuildAll` each open a pass by
 * raising a shared counter, and `ArrangeOnce` compares it with the layout's own number so that
 * nothing is arranged twice in one pass. A group gathers its children into slots, lets `Place`
 * size them and set their corners, and has `Move` turn the corners into anchored positions.
 * Corners are measured downwards, node positions upwards, so the sign of y changes in `Move`.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Diagnostics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/ui/PreferredSize.h"

namespace com::Ostavel {
namespace {

std::vector<Layout*> enabledLayouts;
// Raised before anything is arranged, so a new layout, whose own number is 0, never passes for one
// already done.
std::uint64_t currentPass = 0;
Rect safeArea{{}, ScreenSize};

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

/// Leaves the other axis exactly as it is, however it is anchored.
void SetLength(Node& node, float Vector2::*axis, float length) {
    Vector2 delta = node.SizeDelta();
    // The part of the length that comes from the anchors. A node 300 long with a delta of -20 has
    // 320 from them, so a length of 100 needs a delta of -220.
    const float anchored = node.Size().*axis - delta.*axis;
    delta.*axis = length - anchored;
    if (std::abs(delta.*axis - node.SizeDelta().*axis) > 0.001f)
        node.SetSizeDelta(delta);
}

}

template <>
struct Codec<LayoutGroup::Padding> {
    /// As a node's `inset`: one number, `[x, y]` or `[left, bottom, right, top]`.
    static void Read(LayoutGroup::Padding& value, const Data& data, const ReadContext&) {
        const bool perSide = data.IsList() && data.Items().size() == 4;
        const Vector2 both = perSide ? Vector2() : Ostavel::Read<Vector2>(data);
        const Rect sides = perSide ? Ostavel::Read<Rect>(data) : Rect{both, both};
        value = {sides.min.x, sides.min.y, sides.max.x, sides.max.y};
    }
};

void Layout::OnEnable() {
    enabledLayouts.push_back(this);
}

void Layout::OnDisable() {
    std::erase(enabledLayouts, this);
}

void Layout::Rebuild(Node& node) {
    ++currentPass;
    ArrangeTree(node);
}

void Layout::RebuildAll() {
    ++currentPass;
    // Outer layouts go first, because they decide how much room the inner ones have.
    for (Layout* layout : enabledLayouts)
        layout->_depth = DepthOf(layout->GetNode());
    // The order is kept from one call to the next, so a sort is needed only after layouts were
    // enabled or moved to another depth.
    if (!std::ranges::is_sorted(enabledLayouts, {}, &Layout::_depth))
        std::ranges::stable_sort(enabledLayouts, {}, &Layout::_depth);
    // A copy, because whatever is resized hears of it and may switch layouts on or off.
    static std::vector<Layout*> due;
    due = enabledLayouts;
    for (size_t i = 0; i < due.size(); ++i) {
        // Asked when its turn comes, because an earlier arrangement may have switched it off.
        if (due[i]->IsActiveAndEnabled())
            due[i]->ArrangeOnce();
    }
}

void Layout::ArrangeOnce() {
    // A hook that this arrangement sets off may ask for a rebuild, which must not start it over from within.
    static std::vector<Layout*> arranging;
    // The number stops a second go in the same pass. The list is for a hook that calls `Rebuild`:
    // that opens a new pass, so the number alone would let a layout start again inside its own
    // `Arrange`.
    if (std::exchange(_pass, currentPass) == currentPass || std::ranges::count(arranging, this) > 0)
        return;
    arranging.push_back(this);
    Diagnostics::Guarded([this] { Arrange(); });
    arranging.pop_back();
}

void Layout::Settle(Node& node) {
    for (size_t i = 0; i < node.Components().size(); ++i) {
        if (auto* layout = dynamic_cast<Layout*>(node.Components()[i].get()); layout && layout->IsComponentEnabled())
            layout->ArrangeOnce();
    }
}

void Layout::ArrangeTree(Node& node) {
    Settle(node);
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActiveSelf())
            ArrangeTree(node.Child(i));
    }
}

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Field("width", &SizeFitter::_width);
    type.Field("height", &SizeFitter::_height);
}

void SizeFitter::Arrange() {
    auto* content = GetNode().Get<IPreferredSize>();
    if (content && _width)
        SetLength(GetNode(), &Vector2::x, content->PreferredWidth());
    // Comes after the width, because the preferred height is the one at the node's present width.
    if (content && _height)
        SetLength(GetNode(), &Vector2::y, content->PreferredHeight());
}

Rect SafeAreaFitter::SafeArea() {
    return safeArea;
}

void SafeAreaFitter::SetSafeArea(const Rect& area) {
    safeArea = area;
}

void SafeAreaFitter::Arrange() {
    const auto fraction = [](Vector2 point) { return Vector2{point.x / ScreenSize.x, point.y / ScreenSize.y}; };
    GetNode().SetAnchors(fraction(safeArea.min), fraction(safeArea.max));
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignore", &LayoutElement::_ignore);
    type.Field("flex", &LayoutElement::_flex);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::_padding);
    type.Property("align", &LayoutGroup::ReadAlign);
    type.Field("fit", &LayoutGroup::_fit);
}

void LayoutGroup::ReadAlign(const Data& place) {
    _align = ReadPlace(place);
}

void LayoutGroup::OnEnable() {
    Layout::OnEnable();
    // Forgets the old places, so the next pass puts every child back even if its place is the same
    // as before.
    _placed.clear();
}

Vector2 LayoutGroup::Lean() const {
    // `_align` counts upwards and slots count downwards: an align of (0.5, 1) leans (0.5, 0),
    // centred and at the top.
    return {_align.x, 1 - _align.y};
}

void LayoutGroup::Arrange() {
    Node& node = GetNode();
    _slots.clear();
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf() || child->IsBeingDestroyed())
            continue;
        const auto* element = child->Get<LayoutElement>();
        if (!element || !element->IsIgnored())
            _slots.push_back({child.get(), element ? element->Flex() : 0});
    }

    const Vector2 padding{_padding.left + _padding.right, _padding.top + _padding.bottom};
    const Vector2 content = Place(_slots, node.Size() - padding);
    if (_fit) {
        const auto axis = GrowsSideways() ? &Vector2::x : &Vector2::y;
        SetLength(node, axis, (content + padding).*axis);
    }
    // The size is read again, so a fitted axis has nothing to spare. Otherwise a width of 400 with
    // paddings of 10 and content of 300 spares 80, and a lean of 0.5 starts the content at 50.
    Move(Vector2{_padding.left, _padding.top} + (node.Size() - padding - content) * Lean());
}

void LayoutGroup::Move(Vector2 origin) {
    const auto positionOf = [&](const Slot& slot) {
        const Vector2 pivot = slot.node->Pivot();
        // From the slot's top left to the node's pivot, then y is turned upwards. Origin (10, 10),
        // corner (0, 50), size (100, 40) and a central pivot give (60, -80).
        return (origin + slot.corner + slot.size * Vector2{pivot.x, 1 - pivot.y}) * Vector2{1, -1};
    };
    const auto isPlaced = [&](const Slot& slot, const Placed& placed) {
        return placed.node.Get() == slot.node && placed.position == positionOf(slot);
    };
    // Compares with the places last given, not with where the children are now. One difference in
    // place, order or number sets them all again.
    if (std::ranges::equal(_slots, _placed, isPlaced))
        return;

    _placed.clear();
    for (const Slot& slot : _slots) {
        _placed.push_back({slot.node, positionOf(slot)});
        // Anchors that meet in one point make the size delta the whole size, and make the position
        // count from the parent's top left.
        slot.node->SetAnchors({0, 1}, {0, 1});
        slot.node->SetSizeDelta(slot.size);
        slot.node->SetAnchoredPosition(_placed.back().position);
    }
}

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Extends<LayoutGroup>();
    type.Field("spacing", &LineLayout::_spacing);
    type.Field("stretch", &LineLayout::_stretch);
}

Vector2 LineLayout::Place(std::vector<Slot>& slots, Vector2 room) {
    const auto along = _horizontal ? &Vector2::x : &Vector2::y;
    const auto across = _horizontal ? &Vector2::y : &Vector2::x;
    const auto measure = [](Slot& slot) {
        Settle(*slot.node);
        slot.size = slot.node->Size();
    };

    // One spacing extra, because each child takes one off though the last has no gap after it. In
    // a room of 300 with spacing 10, children of 50 and 80 and a flexible one leave 150.
    float spare = room.*along + _spacing;
    float flex = 0;
    for (Slot& slot : slots) {
        // The breadth is set before measuring, because a child's own layouts may work out its
        // length from it.
        if (_stretch)
            SetLength(*slot.node, across, room.*across);
        if (slot.flex <= 0)
            measure(slot);
        spare -= slot.size.*along + _spacing;
        flex += std::max(slot.flex, 0.0f);
    }

    Vector2 content;
    content.*across = room.*across;
    float next = 0;
    for (Slot& slot : slots) {
        if (slot.flex > 0) {
            // A spare 150 shared between flexes of 1 and 2 gives 50 and 100. When the others
            // overfill the room, flexible children get 0.
            SetLength(*slot.node, along, std::max(spare, 0.0f) * slot.flex / flex);
            measure(slot);
        }
        slot.corner.*along = next;
        // The lean is applied to each child here. The content claims the full breadth, so
        // `Arrange` finds none left to share out.
        slot.corner.*across = (room - slot.size).*across * Lean().*across;
        content.*along = next + slot.size.*along;
        next = content.*along + _spacing;
    }
    return content;
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Extends<LayoutGroup>();
    type.Field("cell", &GridLayout::_cell);
    type.Field("spacing", &GridLayout::_spacing);
    type.Field("columns", &GridLayout::_columns);
    type.Field("centerLastRow", &GridLayout::_centerLastRow);
}

Vector2 GridLayout::Place(std::vector<Slot>& slots, Vector2 room) {
    // The sums below would still count a row for no children, since -1 / 3 is 0 in whole numbers.
    if (slots.empty())
        return {};
    const Vector2 pitch = _cell + _spacing;
    const int count = static_cast<int>(slots.size());
    // Three cells of 100 with gaps of 10 need 320, and adding one gap makes that 330 / 110 = 3.
    // The 0.01 forgives rounding just below a whole column.
    const int columns = _columns > 0 ? _columns : std::max(1, Saturate<int>((room.x + _spacing.x + 0.01f) / pitch.x));
    const int lastRow = (count - 1) / columns;
    // Half of the empty columns: 7 children in 3 columns leave one in the last row, which is
    // indented by 1 column.
    const float lastIndent = _centerLastRow ? static_cast<float>(columns - 1 - (count - 1) % columns) / 2 : 0;

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const float column = static_cast<float>(i % columns) + (row == lastRow ? lastIndent : 0);
        slots[i].node->SetSize(_cell);
        slots[i].size = _cell;
        slots[i].corner = pitch * Vector2{column, static_cast<float>(row)};
    }
    return pitch * Vector2{static_cast<float>(columns), static_cast<float>(lastRow + 1)} - _spacing;
}

}
