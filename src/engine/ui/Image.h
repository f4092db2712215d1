#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace com::Ostavel {

/// Shows a sprite in its node's rectangle, or a plain rectangle of colour when it has none.
/// A sprite with a border is nine-sliced. A node that was given no size takes its sprite's.
class Image : public Graphic {
public:
    /// The way an image grows as its fill amount rises. The turning ones start at twelve o'clock.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

    Image() : Graphic(true) {}
    static void Describe(Type<Image>& type);

    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    /// Gives the node the sprite's own size.
    void SetNativeSize();
    /// Fits the sprite inside the rectangle instead of stretching it.
    void SetKeepAspect(bool keep) { _keepAspect = keep; }

    /// How much shows, from 0 to 1. A nine-slice gets shorter and keeps its ends; any other picture is cut.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// How far a tiled image is slid, in tiles.
    Vector2 TextureOffset() const { return _offset; }
    void SetTextureOffset(Vector2 offset) { _offset = offset; }
    /// 0 leaves the picture alone, 1 turns it into a white silhouette.
    float FlashAmount() const { return _flash; }
    void SetFlashAmount(float amount) { _flash = amount; }

    float PreferredWidth() override { return NativeSize().x; }
    float PreferredHeight() override { return NativeSize().y; }
    void Draw(Painter& painter, Color color) override;

protected:
    void OnCreate() override;

private:
    Vector2 NativeSize() const { return _sprite ? _sprite->Size() * _spriteScale : Vector2{}; }
    void DrawSliced(Painter& painter, const Rect& rect, const Paint& paint) const;
    void DrawSector(Painter& painter, const Rect& rect, const Paint& paint) const;

    Sprite* _sprite = nullptr;
    float _spriteScale = 1;
    bool _keepAspect = false;
    bool _tiled = false;
    bool _additive = false;
    Fill _fill = Fill::Right;
    float _fillAmount = 1;
    Vector2 _offset;
    float _flash = 0;
};

/// An invisible rectangle that takes touches.
class TouchArea : public Graphic {
public:
    TouchArea() : Graphic(true) { SetAlpha(0); }

    float PreferredWidth() override { return 0; }
    float PreferredHeight() override { return 0; }
    void Draw(Painter&, Color) override {}
};

}
