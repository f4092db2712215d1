#pragma once

#include "kit/screens/ScreenBehaviour.h"

namespace com::Ostavel {

/// Waits for a screen's OnHide. It ends after the raise rather than inside it, so that the screen has also let go of
/// the camera.
inline Routine UntilHidden(Handle<ScreenBehaviour> screen) {
    Tracked listener;
    bool hidden = false;
    screen->OnHide.SubscribeOnce(&listener, [&] { hidden = true; });
    co_await Until([&] { return hidden || !screen; });
}

}
