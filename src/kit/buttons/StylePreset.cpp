/*
 * Maps six content keys to a preset's colour members, with none marked optional as `style` is in a
 * button state.
 */
#include "kit/buttons/StylePreset.h"

namespace com::Ostavel {

void StylePreset::Describe(Type<StylePreset>& type) {
    type.Field("bottomColor", &StylePreset::_bottomColor)
        .Field("strokeColor", &StylePreset::_strokeColor)
        .Field("baseColor", &StylePreset::_baseColor)
        .Field("baseTextColor", &StylePreset::_baseTextColor)
        .Field("innerPanelColor", &StylePreset::_innerPanelColor)
        .Field("innerPanelTextColor", &StylePreset::_innerPanelTextColor);
}

}
