#pragma once

#include "engine/ui/Image.h"

namespace com::Ostavel {

/// A bar that shows a value between two limits by how much of its fill image it reveals.
class Slider : public Behaviour {
public:
    static void Describe(Type<Slider>& type);

    /// Always within the limits: moving a limit past the value takes the value along.
    float Value() const { return _value; }
    void SetValue(float value);
    float MinValue() const { return _min; }
    void SetMinValue(float min);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max);
    /// From 0 to 1; 0 when the limits are equal.
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }

    Event<float> OnValueChanged;

protected:
    void OnEnable() override { SetValue(_value); }

private:
    Handle<Image> _fill;
    /// Rides on the end of the fill, across its own parent.
    Handle<Node> _handle;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

}
