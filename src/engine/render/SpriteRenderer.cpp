/*
 * Chooses between a plain, tiled or sliced drawing of the sprite. `Area` gives the local rectangle
 * and `Transform` places it in the world; `Bounds` uses the same two, so it agrees with what is
 * drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Resources.h"

namespace com::Ostavel {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Extends<Renderer>();
    type.Optional("sprite", &SpriteRenderer::_sprite);
    type.Field("color", &SpriteRenderer::_color);
    type.Property("alpha", &SpriteRenderer::SetAlpha);
    type.Field("flash", &SpriteRenderer::_flash);
    type.Field("additive", &SpriteRenderer::_additive);
    type.Field("flipX", &SpriteRenderer::_flipX);
    type.Field("flipY", &SpriteRenderer::_flipY);
    type.Field("tiled", &SpriteRenderer::_tiled);
    type.Field("offset", &SpriteRenderer::_offset);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (_flipX || _flipY)
        painter.SetTransform(Transform());

    const Paint paint{_color, _flash, _additive};
    if (!_sprite)
        painter.DrawRect(Area(), paint);
    else if (_tiled)
        painter.DrawTiled(*_sprite, Area(), paint, _sprite->Size() / UnitsPerWorldUnit, _offset);
    else
        painter.DrawSliced(*_sprite, Area(), paint, 1 / UnitsPerWorldUnit);
}

Affine SpriteRenderer::Transform() const {
    const Affine& world = GetNode().World();
    // Negating an axis mirrors about the node's origin, not about the middle of the area: x from
    // -1 to 3 lands on -3 to 1.
    return {_flipX ? -world.xAxis : world.xAxis, _flipY ? -world.yAxis : world.yAxis, world.origin};
}

Rect SpriteRenderer::Area() const {
    // Only a node with neither width nor height takes the sprite's own size. At 800 by 400 with
    // pivot (0.5, 0), that is x from -1 to 1 and y from 0 to 1.
    if (_sprite && GetNode().Size() == Vector2())
        return _sprite->AroundPivot(_sprite->Size() / UnitsPerWorldUnit);
    return GetNode().LocalRect();
}

}
