/*
 * Registers the loading screen and its view together as content types.
 */
#include "game/shell/busy/RegisterBusyOverlay.h"

#include "engine/content/Type.h"
#include "game/shell/busy/LoadingScreen.h"

namespace com::Ostavel::Mirefold {

void RegisterBusyOverlay() {
    Types::Register<LoadingScreen, LoadingView>();
}

}
