#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Image;
class SpriteRenderer;
}

namespace com::Ostavel::Mirefold {

/// A glint that sleeps for a random while, pulses once, and sleeps again.
class Twinkle : public Behaviour {
public:
    static void Describe(Type<Twinkle>& type);

protected:
    static constexpr float PulseTime = 0.15f;

    void Begin();
    /// Makes the glint ready at that angle, and adds its moves to the sequence.
    virtual void Pulse(const Sequence& sequence, float angle) = 0;
    /// The part of a pulse that all glints share: `glint` swells and brightens, and goes back, while `turned` turns.
    void AddPulse(const Sequence& sequence, float angle, Node& glint, Node& turned, const Tween& fadeIn);
    /// A pulse has ended.
    virtual void Rest() { Sleep(); }

    Sequence _sequenceTweener;
    RoutineHandle _sleepCoroutine;

private:
    void Sleep();
    void Animate();

    float _minScale = 0.5f;
    float _maxScale = 1;
    float _rotation = -90;
    float _minSleepDuration = 0.5f;
    float _maxSleepDuration = 3;
};

/// A glint that appears now here, now there on a sprite in the world.
class Spark : public Twinkle {
public:
    static void Describe(Type<Spark>& type);

    void Play(SpriteRenderer& parentRenderer);
    /// A pulse that has begun is finished first.
    void Stop(Callback onComplete);

private:
    void Pulse(const Sequence& sequence, float angle) override;
    void Rest() override;

    Handle<SpriteRenderer> _renderer;

    Handle<SpriteRenderer> _parentRenderer;
    Callback _onComplete;
};

class SparksPool : public WorldObjectPool<Spark> {
public:
    /// Lets a sprite glitter for a while.
    void Activate(SpriteRenderer& parentRenderer, int quantity, float duration);
};

/// A glint at one place on a canvas, for as long as it is enabled.
class UiSpark : public Twinkle {
public:
    static void Describe(Type<UiSpark>& type);

    void Play();
    void Stop();

private:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }
    void Pulse(const Sequence& sequence, float angle) override;

    Handle<Image> _image;
};

}
