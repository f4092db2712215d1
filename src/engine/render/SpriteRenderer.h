#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace com::Ostavel {

/// Shows a sprite in the world, at its own size with its pivot on the node. When the node has a size, it fills the
/// node's rectangle instead: stretched, nine-sliced if it has a border, or tiled; without a sprite, in plain colour.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    /// Mirrors the picture about the node, but not the node's children.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    /// How far a tiled picture is slid, in tiles.
    Vector2 TextureOffset() const { return _offset; }
    void SetTextureOffset(Vector2 offset) { _offset = offset; }

    // Colour.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// 0 leaves the picture alone, 1 turns it into a white silhouette.
    float FlashAmount() const { return _flash; }
    void SetFlashAmount(float amount) { _flash = amount; }

    Rect Bounds() const override { return Transform().Bounds(Area()); }
    void Draw(Painter& painter) override;

private:
    Affine Transform() const;
    Rect Area() const;

    Sprite* _sprite = nullptr;
    Color _color;
    float _flash = 0;
    bool _additive = false;
    bool _flipX = false;
    bool _flipY = false;
    bool _tiled = false;
    Vector2 _offset;
};

}
