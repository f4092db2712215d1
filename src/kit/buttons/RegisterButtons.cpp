/*
 * Registers three button types with the type registry in a single call.
 */
#include "kit/buttons/RegisterButtons.h"

#include "kit/buttons/Button.h"
#include "kit/buttons/ButtonStylePresets.h"
#include "kit/buttons/StylePreset.h"

namespace com::Ostavel {

void RegisterButtons() {
    Types::Register<Button, ButtonStylePresets, StylePreset>();
}

}
