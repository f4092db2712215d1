#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "kit/easing/EasingCurves.h"

namespace com::Ostavel {

/// Anything that can be played and tells when it has ended.
class IEffectable {
public:
    virtual void Play() = 0;

    Event<IEffectable&> OnEnd;

protected:
    ~IEffectable() = default;
};

/// One number on its way along a curve.
class EasingInfo {
public:
    static void Describe(Type<EasingInfo>& type);

    double StartValue() const { return _startValue; }
    void SetStartValue(double value) { _startValue = value; }
    double ChangeValue() const { return _changeValue; }
    void SetChangeValue(double change) { _changeValue = change; }
    /// Measured from the present start value, so set that first.
    void SetEndValue(double value) { _changeValue = value - _startValue; }
    EasingCurves::Curve Curve() const { return _curve; }
    void SetCurve(EasingCurves::Curve curve) { _curve = curve; }

    double CurrentValue() const { return _currentValue; }
    void Update(double currentTime, double duration);

private:
    double _startValue = 0;
    double _changeValue = 0;
    EasingCurves::Curve _curve = EasingCurves::Curve::Linear;
    double _currentValue = 0;
};

/// An authored animation that runs once a frame for its duration, and whose last step lands on its end value.
class EasingAnimation : public Behaviour, public IEffectable {
public:
    static void Describe(Type<EasingAnimation>& type);

    /// Playing it while it runs starts a second run on the same values.
    void Play() override { PlayCoroutine(); }
    RoutineHandle PlayCoroutine();

    Event<IEffectable&> OnStart;
    Event<IEffectable&> OnUpdate;

protected:
    virtual Routine DoEasing();
    virtual void EasingUpdate() {}
    /// Brings a value to the present moment of this animation.
    void Advance(EasingInfo& info) const { info.Update(_currentTime, _duration); }

private:
    double _duration = 0;
    double _starTime = 0;
    double _currentTime = 0;
};

/// Eases several numbers at once.
class MultiEasingAnimation : public EasingAnimation {
public:
    static void Describe(Type<MultiEasingAnimation>& type);

    double CurrentValue(int easingInfoIndex) const { return _easingInfo.at(easingInfoIndex).CurrentValue(); }

protected:
    void EasingUpdate() override;
    virtual void EasingUpdate(int easingInfoIndex) { Advance(_easingInfo[easingInfoIndex]); }

private:
    std::vector<EasingInfo> _easingInfo;
};

/// Plays other animations in turn, and raises OnUpdate after each. Its own duration is not used.
class SequenceEasingAnimation : public EasingAnimation {
public:
    static void Describe(Type<SequenceEasingAnimation>& type);

private:
    Routine DoEasing() override;

    std::vector<Handle<EasingAnimation>> _easingAnimations;
};

}
