/*
 * Runs the idle cycles as a routine that waits, starts the tweens of one leg and waits again until
 * they are due to end. The base class owns the timing, the repeat count and the stopping; derived
 * classes record the start, return to it and supply the tweens through AddLeg. RecordStart has to
 * come before any leg, because the way back and the reset on disable both aim at what it stored.
 */
#include "kit/motion/CyclicBehaviour.h"

#include "engine/content/Type.h"
#include "engine/tween/Tweens.h"

namespace com::Ostavel {

void CyclicBehaviour::Describe(Type<CyclicBehaviour>& type) {
    type.Extends<Behaviour>()
        .Field("inverseLoop", &CyclicBehaviour::_inverseLoop)
        .Field("duration", &CyclicBehaviour::_duration)
        .Field("inverseDuration", &CyclicBehaviour::_inverseDuration)
        .Field("playOnEnable", &CyclicBehaviour::_playOnEnable)
        .Field("repeat", &CyclicBehaviour::_repeat)
        .Field("delay", &CyclicBehaviour::_delay)
        .Field("inverseDelay", &CyclicBehaviour::_inverseDelay)
        .Field("sleep", &CyclicBehaviour::_sleep)
        .Field("curve", &CyclicBehaviour::_curve)
        .Field("inverseCurve", &CyclicBehaviour::_inverseCurve)
        .Action("Play", &CyclicBehaviour::Play)
        .Action("Stop", &CyclicBehaviour::Stop);
}

void CyclicBehaviour::Play() {
    if (_handler.IsRunning())
        return;
    // Until it is enabled it does not know where to come back to.
    if (IsActiveAndEnabled())
        _handler = Routines::Run(this, Cycle());
    else
        _playIsPending = true;
}

// Also withdraws a Play that was waiting for the component to be enabled. Both the routine and the
// leg must be killed, since the tweens run on their own once started.
void CyclicBehaviour::Stop() {
    _playIsPending = false;
    _handler.Kill();
    _leg.Kill();
}

void CyclicBehaviour::OnEnable() {
    RecordStart();
    // The exchange stands first so that the pending flag is cleared even when `_playOnEnable`
    // would be enough to start.
    if (std::exchange(_playIsPending, false) || _playOnEnable)
        Play();
}

void CyclicBehaviour::OnDisable() {
    Stop();
    ReturnToStart();
}

// With `_repeat` at 3 the counter reaches 3 after the third cycle and the loop ends. That happens
// before the jump back, so without `_inverseLoop` the node rests at the far end until it is
// disabled or played again. With `_repeat` at 0 the counter is not touched.
Routine CyclicBehaviour::Cycle() {
    while (true) {
        co_await RunLeg(true, _delay, _duration);
        if (_inverseLoop)
            co_await RunLeg(false, _inverseDelay, _inverseDuration);
        if (_repeat > 0 && ++_repetitions >= _repeat)
            break;
        if (!_inverseLoop)
            ReturnToStart();
    }
}

// Paced by its own waits and not by the tweens, so a leg with no tweens takes just as long. A
// delay of 0.2, a length of 1 and a sleep of 0.5 make 1.7 seconds.
Routine CyclicBehaviour::RunLeg(bool forward, float delay, float seconds) {
    if (delay > 0)
        co_await Seconds(delay);
    _leg = Tweens::Sequence(this);
    AddLeg(_leg, forward, seconds);
    co_await Seconds(seconds + _sleep);
    // Routines run before tweens, so the leg may still be a step short of its end.
    _leg.Complete();
}

void CyclicVector::Describe(Type<CyclicVector>& type) {
    type.Extends<CyclicBehaviour>()
        .Field("isolatedCurves", &CyclicVector::_isolatedCurves)
        .Field("xCurve", &CyclicVector::_xCurve)
        .Field("yCurve", &CyclicVector::_yCurve)
        .Field("inverseXCurve", &CyclicVector::_inverseXCurve)
        .Field("inverseYCurve", &CyclicVector::_inverseYCurve);
}

// The way out is measured from the present value, the way back ends at the recorded start. From
// (10, 0) an offset of (5, 0) leads to (15, 0) and back to (10, 0).
void CyclicVector::AddLeg(const Sequence& leg, bool forward, float seconds) {
    const Vector2 target = forward ? Value() + _offset : _start;
    const auto addAxis = [&](float Vector2::*axis, Ease ownCurve) {
        // With curves of its own, an axis that has no offset gets no tween, which leaves it free
        // for something else to move.
        if (_isolatedCurves && _offset.*axis == 0)
            return;
        // Captures by value, as the tween calls it after AddLeg has returned. It reads the whole
        // value afresh and replaces one coordinate, so the tween of the other axis is not undone.
        const auto set = [this, axis](float coordinate) {
            Vector2 value = Value();
            value.*axis = coordinate;
            SetValue(value);
        };
        // Both axes are inserted at time 0 to run side by side; appended, they would follow one
        // another.
        leg.Insert(0, Tweens::Value(this, Value().*axis, target.*axis, seconds, set)
                          .SetEase(_isolatedCurves ? ownCurve : Curve(forward)));
    };
    addAxis(&Vector2::x, forward ? _xCurve : _inverseXCurve);
    addAxis(&Vector2::y, forward ? _yCurve : _inverseYCurve);
}

// The offset lives in `CyclicVector`, but each derived class gives it its own field name in
// content.
void CyclicMove::Describe(Type<CyclicMove>& type) {
    type.Extends<CyclicVector>().Field("translation", &CyclicMove::_offset);
}

void CyclicScale::Describe(Type<CyclicScale>& type) {
    type.Extends<CyclicVector>().Field("rescale", &CyclicScale::_offset);
}

void CyclicRotation::Describe(Type<CyclicRotation>& type) {
    type.Extends<CyclicBehaviour>().Field("rotation", &CyclicRotation::_rotation);
}

void CyclicRotation::AddLeg(const Sequence& leg, bool forward, float seconds) {
    const float target = forward ? GetNode().WorldRotation() + _rotation : _startRotation;
    leg.Append(Tweens::Rotate(this, target, seconds).SetEase(Curve(forward)));
}

}
