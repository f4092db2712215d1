/*
 * Draws a tree of UI nodes as one renderer and fits screen canvases to the camera's view. What a
 * node looks like is worked out from the root down: clip, alpha and touchability pass from parent
 * to child, and the components of each node then alter its own copy. Drawing and touch testing
 * share the resulting back-to-front list. A global change counter tells canvases when their cached
 * nesting may be out of date.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"

namespace com::Ostavel {
namespace {

std::vector<Canvas*> enabledCanvases;
/// Counts each canvas that comes, goes or is switched on or off, any of which may change which canvases are nested.
std::uint64_t canvasChanges = 0;

// A canvas has its say even when disabled. It still marks its node as the start of a canvas, so
// the canvas above does not draw that subtree in its place.
void ShapeBy(const Node& node, Appearance& appearance) {
    for (const auto& component : node.Components()) {
        ICanvasPart* part = component->AsCanvasPart();
        if (part && (component->IsComponentEnabled() || dynamic_cast<Canvas*>(part)))
            part->Shape(appearance);
    }
}

// Recurses to the root first, so effects apply from the top down. `ForChild` drops the parent's
// graphic, shadow and shine, which must not show up on the child.
Appearance AppearanceOf(const Node& node) {
    Appearance appearance = node.Parent() ? AppearanceOf(*node.Parent()).ForChild() : Appearance{Camera::MainView()};
    ShapeBy(node, appearance);
    return appearance;
}

void CollectBelow(const Node& node, const Appearance& appearance, std::vector<Appearance>& shown) {
    // Children inherit both an empty clip and a flattened transform, so the whole branch can be
    // skipped.
    if (appearance.clip.IsEmpty() || node.World().Determinant() == 0)
        return;
    // Being out of sight leaves out just this graphic. Children may lie outside their parent's
    // rectangle and are still visited.
    if (appearance.graphic && node.World().Bounds(appearance.graphic->DrawnRect()).Overlaps(appearance.clip))
        shown.push_back(appearance);
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf())
            continue;
        Appearance inner = appearance.ForChild();
        ShapeBy(*child, inner);
        if (!inner.startsCanvas)
            CollectBelow(*child, inner, shown);
    }
}

void DrawGraphic(Painter& painter, const Appearance& appearance) {
    Graphic& graphic = *appearance.graphic;
    const Color color = appearance.Shade();
    // Skipped here rather than in `Collect`, because a transparent graphic can still block
    // touches.
    if (color.a <= 0)
        return;

    painter.PushClip(appearance.clip);
    if (const ShadowEffect* shadow = appearance.shadow) {
        // The offset is applied inside the node's transform, so it turns and scales with the node.
        // The shadow takes over the graphic's alpha but not its hue: a shadow alpha of 0.5 under a
        // graphic at 0.4 gives 0.2.
        painter.SetTransform(graphic.GetNode().World() * Affine{.origin = shadow->Offset()});
        graphic.Draw(painter, shadow->GetColor() * Color::White().WithAlpha(color.a));
    }
    painter.SetTransform(graphic.GetNode().World());
    const std::optional<Shine> band = appearance.shine ? appearance.shine->Band() : std::nullopt;
    if (band)
        painter.BeginShine(graphic.GetNode().LocalRect(), *band);
    graphic.Draw(painter, color);
    if (band)
        painter.EndShine();
    painter.PopClip();
}

}

Color Appearance::Shade() const {
    return graphic->GetColor() * graphic->Tint() * Color::White().WithAlpha(alpha);
}

bool Appearance::Blocks(Vector2 world) const {
    return touchable && graphic->BlocksTouches() && clip.Contains(world) &&
           graphic->GetNode().LocalRect().Contains(graphic->GetNode().ToLocal(world));
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Extends<Renderer>();
    type.Field("mode", &Canvas::_mode);
}

Canvas::Canvas() {
    ++canvasChanges;
}

Canvas::~Canvas() {
    ++canvasChanges;
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    ++canvasChanges;
    enabledCanvases.push_back(this);
    CoverView(Camera::MainView());
}

void Canvas::OnDisable() {
    ++canvasChanges;
    std::erase(enabledCanvases, this);
    Renderer::OnDisable();
}

void Canvas::OnParentChanged() {
    Renderer::OnParentChanged();
    // A move in the tree does not raise `canvasChanges`, so the cached answer has to be dropped
    // here.
    _nested.reset();
}

void Canvas::FollowCamera() {
    const Rect view = Camera::MainView();
    // By index, because whatever is resized hears of it and may switch canvases on or off.
    for (size_t i = 0; i < enabledCanvases.size(); ++i)
        enabledCanvases[i]->CoverView(view);
}

bool Canvas::CoversScreen() const {
    if (_mode != Mode::Auto)
        return _mode == Mode::Screen;
    // Looking above costs a cast at every component of every node there, and this is asked in every frame.
    if (!_nested || _nestedAt != canvasChanges) {
        const Node* parent = GetNode().Parent();
        _nested = parent && parent->GetInParents<Canvas>();
        _nestedAt = canvasChanges;
    }
    return !*_nested;
}

// Works in the parent's space, because scale and position are relative to the parent. The scale
// comes from the height alone: an area 10 units high with a `ScreenSize.y` of 2000 would give
// 0.005. The pivot then places the node: an area from (-5, -10) of size (10, 20) with its pivot at
// (0.5, 0.5) puts it at (0, 0).
void Canvas::CoverView(const Rect& view) {
    if (!CoversScreen())
        return;
    Node& node = GetNode();
    const Node* parent = node.Parent();
    const Affine toParent = parent ? parent->World().Inverse() : Affine();
    const Rect area = toParent.Bounds(view);
    const float scale = area.Height() / ScreenSize.y;
    node.SetScale({scale, scale});
    node.SetSize(ScreenSize);
    node.SetLocalPosition(area.min + area.Size() * node.Pivot());
}

void Canvas::Collect(std::vector<Appearance>& shown) const {
    CollectBelow(GetNode(), AppearanceOf(GetNode()), shown);
}

Rect Canvas::Bounds() const {
    if (_mode != Mode::World)
        return Camera::MainView();
    const Rect own = GetNode().WorldRect();
    // The reach is added on both sides: a rectangle of 4 by 2 becomes 7 by 5.
    return Rect::Around(own.Center(), own.Size() + Vector2{WorldReach, WorldReach} * 2);
}

void Canvas::Draw(Painter& painter) {
    // Kept between calls to reuse its memory, so one canvas must not be drawn from within
    // another's `Draw`.
    static std::vector<Appearance> shown;
    shown.clear();
    Collect(shown);
    for (const Appearance& appearance : shown)
        DrawGraphic(painter, appearance);
}

}
