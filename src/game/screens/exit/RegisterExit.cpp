/*
 * Registers the exit question's screen together with its view, in one call.
 */
#include "game/screens/exit/RegisterExit.h"

#include "engine/content/Type.h"
#include "game/screens/exit/ConfirmExitScreen.h"

namespace com::Ostavel::Mirefold {

void RegisterExit() {
    Types::Register<ConfirmExitScreen, ConfirmExitView>();
}

}
