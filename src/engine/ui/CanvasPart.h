#pragma once

#include "engine/core/Math.h"

namespace com::Ostavel {

class Graphic;
class ShadowEffect;
class ShineEffect;

/// How a node appears in its canvas.
struct Appearance {
    // Handed down to the node's children.
    /// The part of the world that is neither off screen nor clipped away.
    Rect clip;
    float alpha = 1;
    bool touchable = true;

    // The node's own.
    Graphic* graphic = nullptr;
    const ShadowEffect* shadow = nullptr;
    const ShineEffect* shine = nullptr;
    bool startsCanvas = false;

    Appearance ForChild() const { return {clip, alpha, touchable}; }
    /// The colour that the graphic is drawn in.
    Color Shade() const;
    /// Whether the graphic stops a touch at this point of the world.
    bool Blocks(Vector2 world) const;
};

/// A component that, while enabled, has a say in how its node appears in a canvas.
class ICanvasPart {
public:
    virtual void Shape(Appearance& appearance) = 0;

protected:
    ~ICanvasPart() = default;
};

}
