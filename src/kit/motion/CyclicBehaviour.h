#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {

/// Idle motion: a leg away from where the node was when it was enabled, then a leg or a jump back, over and over.
/// Disabling it puts the node back.
class CyclicBehaviour : public Behaviour {
public:
    static void Describe(Type<CyclicBehaviour>& type);

    /// Does nothing while it is already waiting or moving.
    void Play();
    /// Leaves the node where it is.
    void Stop();
    float Duration() const { return _duration; }

protected:
    explicit CyclicBehaviour(bool inverseLoop) : _inverseLoop(inverseLoop) {}

    virtual void RecordStart() = 0;
    virtual void ReturnToStart() = 0;
    /// Adds the tweens of one leg to `leg`.
    virtual void AddLeg(const Sequence& leg, bool forward, float seconds) = 0;
    Ease Curve(bool forward) const { return forward ? _curve : _inverseCurve; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Cycle();
    Routine RunLeg(bool forward, float delay, float seconds);

    /// Whether it moves back, or jumps.
    bool _inverseLoop;
    float _duration = 0;
    float _inverseDuration = 0;
    bool _playOnEnable = true;
    /// 0 for ever.
    int _repeat = 0;
    float _delay = 0;
    float _inverseDelay = 0;
    /// After each leg.
    float _sleep = 0;
    Ease _curve = Ease::InOutSine;
    Ease _inverseCurve = Ease::InOutSine;

    RoutineHandle _handler;
    Sequence _leg;
    bool _playIsPending = false;
    /// Never reset: once `_repeat` cycles have run, each later play runs one.
    int _repetitions = 0;
};

/// A cycle of a value with two axes, which can each have curves of their own.
class CyclicVector : public CyclicBehaviour {
public:
    static void Describe(Type<CyclicVector>& type);

protected:
    using CyclicBehaviour::CyclicBehaviour;

    virtual Vector2 Value() const = 0;
    virtual void SetValue(Vector2 value) = 0;

    Vector2 _offset;

private:
    void RecordStart() override { _start = Value(); }
    void ReturnToStart() override { SetValue(_start); }
    void AddLeg(const Sequence& leg, bool forward, float seconds) override;

    bool _isolatedCurves = false;
    Ease _xCurve = Ease::InOutSine;
    Ease _yCurve = Ease::InOutSine;
    Ease _inverseXCurve = Ease::InOutSine;
    Ease _inverseYCurve = Ease::InOutSine;

    Vector2 _start;
};

class CyclicMove : public CyclicVector {
public:
    CyclicMove() : CyclicVector(false) {}
    static void Describe(Type<CyclicMove>& type);

    Vector2 Translation() const { return _offset; }

private:
    Vector2 Value() const override { return GetNode().AnchoredPosition(); }
    void SetValue(Vector2 value) override { GetNode().SetAnchoredPosition(value); }
};

class CyclicScale : public CyclicVector {
public:
    CyclicScale() : CyclicVector(true) {}
    static void Describe(Type<CyclicScale>& type);

    Vector2 Rescale() const { return _offset; }

private:
    Vector2 Value() const override { return GetNode().Scale(); }
    void SetValue(Vector2 value) override { GetNode().SetScale(value); }
};

/// Turns the shorter way round.
class CyclicRotation : public CyclicBehaviour {
public:
    CyclicRotation() : CyclicBehaviour(false) {}
    static void Describe(Type<CyclicRotation>& type);

    float Rotation() const { return _rotation; }

private:
    void RecordStart() override { _startRotation = GetNode().Rotation(); }
    void ReturnToStart() override { GetNode().SetRotation(_startRotation); }
    void AddLeg(const Sequence& leg, bool forward, float seconds) override;

    float _rotation = 0;
    float _startRotation = 0;
};

}
