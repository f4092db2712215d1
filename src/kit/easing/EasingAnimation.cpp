/*
 * Plays timed animations as coroutines. `PlayCoroutine` stamps the start time and runs the virtual
 * `DoEasing`, which by default raises `OnStart`, updates once a frame and raises `OnEnd`. One
 * variant updates a list of curves in each step, while the other replaces the routine and plays
 * whole animations one after another.
 */
#include "kit/easing/EasingAnimation.h"

#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {

void EasingInfo::Describe(Type<EasingInfo>& type) {
    type.Field("startValue", &EasingInfo::_startValue)
        .Field("changeValue", &EasingInfo::_changeValue)
        .Field("curve", &EasingInfo::_curve);
}

void EasingInfo::Update(double currentTime, double duration) {
    _currentValue = EasingCurves::Evaluate(_curve, currentTime, _startValue, _changeValue, duration);
}

void EasingAnimation::Describe(Type<EasingAnimation>& type) {
    type.Extends<Behaviour>().Field("duration", &EasingAnimation::_duration).Action("Play", &EasingAnimation::Play);
}

RoutineHandle EasingAnimation::PlayCoroutine() {
    // Must precede the routine, which works out its end from this time.
    _starTime = Time::Game();
    return Routines::Run(this, DoEasing());
}

Routine EasingAnimation::DoEasing() {
    const auto step = [this](double time) {
        _currentTime = time;
        EasingUpdate();
        OnUpdate.Raise(*this);
    };
    OnStart.Raise(*this);
    for (const double end = _starTime + _duration; end > Time::Game();) {
        step(Time::Game() - _starTime);
        co_await NextFrame();
    }
    // Frames seldom land on the end, so this step sets the final values. With a duration of 0 it
    // is the only one.
    step(_duration);
    OnEnd.Raise(*this);
}

void MultiEasingAnimation::Describe(Type<MultiEasingAnimation>& type) {
    type.Extends<EasingAnimation>().Field("easingInfo", &MultiEasingAnimation::_easingInfo);
}

void MultiEasingAnimation::EasingUpdate() {
    for (int i = 0; i < std::ssize(_easingInfo); ++i)
        EasingUpdate(i);
}

void SequenceEasingAnimation::Describe(Type<SequenceEasingAnimation>& type) {
    type.Extends<EasingAnimation>().Field("easingAnimations", &SequenceEasingAnimation::_easingAnimations);
}

Routine SequenceEasingAnimation::DoEasing() {
    OnStart.Raise(*this);
    for (const auto& animation : _easingAnimations) {
        const RoutineHandle run = animation->PlayCoroutine();
        // The next animation waits for this one, and `OnUpdate` comes once per finished animation,
        // not once per frame.
        co_await run.End();
        OnUpdate.Raise(*this);
    }
    OnEnd.Raise(*this);
}

}
