#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasPart.h"

#include <optional>

namespace com::Ostavel {

/// Cuts off whatever of its node and the children lies outside the node's rectangle, for eyes and fingers alike.
class Clip : public Behaviour, public ICanvasPart {
private:
    void Shape(Appearance& appearance) override;
};

/// Fades its node and all the children together, and can let touches pass through them.
class CanvasGroup : public Behaviour, public ICanvasPart {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

private:
    void Shape(Appearance& appearance) override;

    float _alpha = 1;
    bool _blocksTouches = true;
};

/// Draws its node's graphic a second time, behind itself, shifted and darkened.
class ShadowEffect : public Behaviour, public ICanvasPart {
public:
    static void Describe(Type<ShadowEffect>& type);

    Color GetColor() const { return _color; }
    Vector2 Offset() const { return _offset; }

private:
    void Shape(Appearance& appearance) override { appearance.shadow = this; }

    Color _color{0, 0, 0, 0.5f};
    Vector2 _offset{0, -8};
};

/// Sends a band of light across its node's image, again and again.
class ShineEffect : public Behaviour, public ICanvasPart {
public:
    static void Describe(Type<ShineEffect>& type);

    /// Starts from the beginning.
    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

    /// The band as it stands now; none between two passes.
    std::optional<Shine> Band() const;

private:
    void Shape(Appearance& appearance) override { appearance.shine = this; }

    bool _playing = true;
    float _duration = 0.8f;
    float _pause = 1.5f;
    float _width = Shine().width;
    float _angle = Shine().angle;
    float _brightness = Shine().brightness;
    double _start = 0;
};

}
