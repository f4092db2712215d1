#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/update/UpdateManager.h"
#include "kit/easing/EasingCurves.h"

namespace com::Ostavel {

class Graphic;
class SpriteRenderer;

/// What the pulses between two colours have in common.
class ColorFlick : public Behaviour {
public:
    static void Describe(Type<ColorFlick>& type);

    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

protected:
    Color Blend(double share) const { return Lerp(_startColor, _endColor, static_cast<float>(share)); }

private:
    Color _startColor;
    Color _endColor;
    float _duration = 0;
};

/// Tweens the image on its node between the two colours.
class ImageColorFlick : public ColorFlick {
public:
    static void Describe(Type<ImageColorFlick>& type);

    /// Does nothing while it is playing.
    void Play();
    void Pause() { _tweener.Pause(); }
    void Resume() { _tweener.Resume(); }
    /// Leaves the colour as it is.
    void Stop() { _tweener.Kill(); }

    // These count from the next Play.
    void SetEase(Ease ease) { _ease = ease; }
    void SetLoops(int loops) { _loops = loops; }
    void SetLoopType(LoopType type) { _loopType = type; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Ease _ease = Ease::InOutSine;
    LoopType _loopType = LoopType::Yoyo;
    int _loops = Tween::Endless;
    bool _playOnEnable = true;

    Tween _tweener;
};

/// Flicks the sprite on its node. With `inverseLoop` each flick lasts one duration and is followed by the delay, in
/// the sleep colour; without, the curve runs on past its end, where a sine keeps swinging.
class SpriteColorFlick : public ColorFlick, public IUpdatable {
public:
    static void Describe(Type<SpriteColorFlick>& type);

    void OnUpdate() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Sleep();

    float _delay = 0;
    Color _sleepColor;
    bool _inverseLoop = false;
    EasingCurves::Curve _curve = EasingCurves::Curve::SineEaseOut;

    Handle<SpriteRenderer> _image;
    double _startTime = 0;
};

/// Pulses the text on its node once in four durations, in step with the game's clock.
class TextColorFlick : public ColorFlick, public IUpdatable {
public:
    void OnUpdate() override;

private:
    void Start() override;

    Handle<Graphic> _text;
};

/// The engine has only rich text.
using TextProColorFlick = TextColorFlick;

}
