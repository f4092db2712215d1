#pragma once

#include "kit/easing/EasingAnimation.h"

namespace com::Ostavel {

/// Eases one number.
class ValueEasingAnimation : public EasingAnimation {
public:
    static void Describe(Type<ValueEasingAnimation>& type);

    double CurrentValue() const { return _easingInfo.CurrentValue(); }

    void SetStartValue(double value) { _easingInfo.SetStartValue(value); }
    void SetStartValueAsCurrentValue() { SetStartValue(CurrentValue()); }
    void SetChangeValue(double change) { _easingInfo.SetChangeValue(change); }
    /// Measured from the present start value, so set that first.
    void SetEndValue(double value) { _easingInfo.SetEndValue(value); }

protected:
    /// Shows the value after each step.
    virtual void Apply(double) {}

private:
    void EasingUpdate() final;

    EasingInfo _easingInfo;
};

/// Fills the image on its node with the value's share of a maximum.
class FillAmountImageEasingAnimation : public ValueEasingAnimation {
public:
    static void Describe(Type<FillAmountImageEasingAnimation>& type);

    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { _maxValue = value; }

private:
    void Apply(double value) override;

    float _maxValue = 1;
};

/// Writes the value into the text on its node.
class TextValueEasingAnimation : public ValueEasingAnimation {
public:
    static void Describe(Type<TextValueEasingAnimation>& type);

private:
    void Apply(double value) override;

    std::string _stringFormat = "0";
};

/// Scales its node evenly by the value.
class ScaleEasingAnimation : public ValueEasingAnimation {
public:
    static void Describe(Type<ScaleEasingAnimation>& type);

    void SetStartScaleAsCurrentScale() { SetStartValue(GetNode().Scale().x); }

private:
    void Apply(double value) override { GetNode().SetScale(static_cast<float>(value)); }
};

}
