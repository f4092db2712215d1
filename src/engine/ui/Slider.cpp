/*
 * Keeps a number within two limits and shows it through a fill image and an optional handle.
 * Enabling the slider or moving a limit also goes through SetValue, which clamps, redraws and only
 * then tells listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Prefab.h"

namespace com::Ostavel {

void Slider::Describe(Type<Slider>& type) {
    type.Field("fill", &Slider::_fill);
    type.Optional("handle", &Slider::_handle);
    type.Field("min", &Slider::_min);
    type.Field("max", &Slider::_max);
    type.Field("value", &Slider::_value);
    type.Field("wholeNumbers", &Slider::_wholeNumbers);
}

void Slider::SetValue(float value) {
    if (_wholeNumbers)
        value = std::round(value);
    // In this order a value that is not a number becomes the minimum.
    value = std::max(_min, std::min(value, _max));
    const bool changed = std::exchange(_value, value) != value;

    const float part = NormalizedValue();
    if (_fill)
        _fill->SetFillAmount(part);
    // The fraction serves as the anchors' x: 30 between 20 and 60 gives 0.25.
    if (_handle)
        _handle->SetAnchors({part, _handle->AnchorMin().y}, {part, _handle->AnchorMax().y});
    if (changed)
        OnValueChanged.Raise(value);
}

void Slider::SetMinValue(float min) {
    _min = min;
    SetValue(_value);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    SetValue(_value);
}

}
