/*
 * Paints a node's rectangle with a sprite, or with plain colour when there is none. `Draw` settles
 * the rectangle and the part of it that the fill amount leaves, then takes the first way of
 * painting that applies, handing nine-slices and unfinished turns to methods of their own. Filled
 * parts are fractions of a unit square, with y upwards, until `PartOf` lays them over the real
 * rectangle.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/scene/Prefab.h"

namespace com::Ostavel {
namespace {

/// The part of a unit square that a straight fill covers.
Rect FilledPart(Image::Fill fill, float amount) {
    switch (fill) {
    // The right edge stays put: an amount of 0.25 covers x from 0.75 to 1.
    case Image::Fill::Left: return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::Up: return {{0, 0}, {1, amount}};
    case Image::Fill::Down: return {{0, 1 - amount}, {1, 1}};
    default: return {{0, 0}, {amount, 1}};
    }
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {rect.min + rect.Size() * fractions.min, rect.min + rect.Size() * fractions.max};
}

Rect FitInside(const Rect& rect, Vector2 size, Vector2 pivot) {
    // The smaller ratio wins, so neither side sticks out: a 50 x 50 sprite in 200 x 100 is
    // doubled, and a pivot of 0.5 puts half of the spare 100 on its left.
    const Vector2 fitted = size * std::min(rect.Width() / size.x, rect.Height() / size.y);
    const Vector2 min = rect.min + (rect.Size() - fitted) * pivot;
    return {min, min + fitted};
}

}

void Image::Describe(Type<Image>& type) {
    type.Extends<Graphic>();
    type.Optional("sprite", &Image::_sprite);
    type.Field("spriteScale", &Image::_spriteScale);
    type.Field("keepAspect", &Image::_keepAspect);
    type.Field("tiled", &Image::_tiled);
    type.Field("additive", &Image::_additive);
    type.Field("fill", &Image::_fill);
    type.Field("fillAmount", &Image::_fillAmount);
}

void Image::OnCreate() {
    const Node& node = GetNode();
    // Between spread anchors a zero delta means filling the space, so only a node whose anchors
    // meet counts as having no size.
    if (node.SizeDelta() == Vector2{} && node.AnchorMin() == node.AnchorMax())
        SetNativeSize();
}

void Image::SetNativeSize() {
    if (_sprite)
        GetNode().SetSize(NativeSize());
}

void Image::Draw(Painter& painter, Color color) {
    Rect rect = GetNode().LocalRect();
    if (rect.IsEmpty() || _fillAmount <= 0)
        return;
    // Done before the fill is applied, so that the fill cuts the fitted picture and not the node's
    // rectangle.
    if (_sprite && _keepAspect)
        rect = FitInside(rect, _sprite->Size(), GetNode().Pivot());

    const Paint paint{color, _flash, _additive};
    const Rect part = FilledPart(_fill, _fillAmount);
    const Rect filled = PartOf(rect, part);
    if (!_sprite) {
        painter.DrawRect(filled, paint);
    } else if (_fillAmount < 1 && (_fill == Fill::Clockwise || _fill == Fill::Anticlockwise)) {
        DrawSector(painter, rect, paint);
    } else if (_tiled) {
        painter.DrawTiled(*_sprite, filled, paint, NativeSize(), _offset);
    } else if (_sprite->HasBorder() && !_keepAspect) {
        DrawSliced(painter, rect, paint);
    } else if (_fillAmount < 1) {
        const std::array<Vector2, 4> corners{{part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}}};
        painter.DrawPolygon(*_sprite, rect, paint, corners);
    } else {
        painter.DrawSprite(*_sprite, rect, paint);
    }
}

// A fill shorter than its two ends is cut, because squashed round ends would stick out of a round track.
void Image::DrawSliced(Painter& painter, const Rect& rect, const Paint& paint) const {
    const Sprite::Border& border = _sprite->GetBorder();
    const bool upright = _fill == Fill::Up || _fill == Fill::Down;
    const float ends =
        upright ? (border.bottom + border.top) / rect.Height() : (border.left + border.right) / rect.Width();
    // With ends of 20 each in a width of 200 at scale 1, a fill of 0.1 is drawn at 0.2 and
    // clipped, while 0.5 is drawn as it is.
    const float drawn = std::max(_fillAmount, Clamp01(ends * _spriteScale));
    const bool isCut = drawn > _fillAmount;
    if (isCut)
        painter.PushClip(GetNode().World().Bounds(PartOf(rect, FilledPart(_fill, _fillAmount))));
    painter.DrawSliced(*_sprite, PartOf(rect, FilledPart(_fill, drawn)), paint, _spriteScale);
    if (isCut)
        painter.PopClip();
}

// One triangle for each eighth of the turn, because the square's edge is straight between those directions.
void Image::DrawSector(Painter& painter, const Rect& rect, const Paint& paint) const {
    constexpr Vector2 center{0.5f, 0.5f};
    const auto edgePoint = [&](float degrees) {
        const Vector2 way{std::sin(Radians(_fill == Fill::Clockwise ? degrees : -degrees)), std::cos(Radians(degrees))};
        // Stretches the direction until its longer part is 0.5. Clockwise, 45 degrees lands on the
        // corner (1, 1) and 90 on (1, 0.5).
        return center + way / (2 * std::max(std::abs(way.x), std::abs(way.y)));
    };
    const float end = 360 * _fillAmount;
    // A fill of 0.3 ends at 108 degrees, which makes triangles of 45, 45 and 18.
    for (float from = 0; from < end; from += 45)
        painter.DrawPolygon(*_sprite, rect, paint,
                            std::array{center, edgePoint(from), edgePoint(std::min(from + 45, end))});
}

}
