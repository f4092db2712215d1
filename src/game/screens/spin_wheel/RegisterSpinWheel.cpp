/*
 * Registers the wheel's screen, sectors and view in a single call to the type registry.
 */
#include "game/screens/spin_wheel/RegisterSpinWheel.h"

#include "engine/content/Type.h"
#include "game/screens/spin_wheel/SpinWheelScreen.h"
#include "game/screens/spin_wheel/SpinWheelSector.h"

namespace com::Ostavel::Mirefold {

void RegisterSpinWheel() {
    Types::Register<SpinWheelScreen, SpinWheelSector, SpinWheelView>();
}

}
