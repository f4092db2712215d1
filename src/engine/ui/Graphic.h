#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasPart.h"
#include "engine/ui/PreferredSize.h"

#include <string>

namespace com::Ostavel {

/// Something that a canvas shows in its node's rectangle: the base of images and texts.
/// A node has at most one.
class Graphic : public Behaviour, public IPreferredSize, public ICanvasPart {
public:
    /// Fields `color`, `alpha` and `blocksTouches`.
    static void Describe(Type<Graphic>& type);

    // Colour.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // A second colour that multiplies the first, so that a button can dim what a screen has coloured.
    Color Tint() const;
    void CrossFadeTint(Color tint, float seconds);

    /// Whether touches in the rectangle stop here, however transparent it is. On for images, off for texts.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

    /// The words a player reads here, without markup; empty for a picture.
    virtual std::string PlainText() const { return {}; }

    /// A local rectangle around all that `Draw` paints, which is not called while that is out of sight.
    virtual Rect DrawnRect() const;
    /// The painter's transform is already the node's. `color` is colour x tint x the fade of the groups above.
    /// Must not change the scene.
    virtual void Draw(Painter& painter, Color color) = 0;

protected:
    explicit Graphic(bool blocksTouches = false) : _blocksTouches(blocksTouches) {}

private:
    void Shape(Appearance& appearance) final { appearance.graphic = this; }

    Color _color{1, 1, 1, 1};
    Color _tintFrom{1, 1, 1, 1};
    Color _tint{1, 1, 1, 1};
    double _fadeStart = 0;
    float _fadeSeconds = 0;
    bool _blocksTouches;
};

} // namespace com::Ostavel
