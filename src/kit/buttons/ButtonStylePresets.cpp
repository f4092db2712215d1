/*
 * Binds the keys that content uses to the members of a button's style preset: three state blocks
 * of one shape and a single duration beside them.
 */
#include "kit/buttons/ButtonStylePresets.h"

#include "engine/content/Resources.h"

namespace com::Ostavel {

void ButtonStylePresets::ButtonStatePreset::Describe(Type<ButtonStatePreset>& type) {
    // Of the four keys `style` alone may be left out, which leaves the pointer null.
    type.Field("resize", &ButtonStatePreset::resize)
        .Field("rescale", &ButtonStatePreset::rescale)
        .Optional("style", &ButtonStatePreset::style)
        .Field("tintColor", &ButtonStatePreset::tintColor);
}

void ButtonStylePresets::Describe(Type<ButtonStylePresets>& type) {
    type.Field("normal", &ButtonStylePresets::_normal)
        .Field("pressed", &ButtonStylePresets::_pressed)
        .Field("disabled", &ButtonStylePresets::_disabled)
        .Field("transitionsDuration", &ButtonStylePresets::_transitionsDuration);
}

}
