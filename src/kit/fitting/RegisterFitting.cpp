/*
 * Registers the components that fit or remove nodes to suit the screen.
 */
#include "kit/fitting/RegisterFitting.h"

#include "engine/content/Type.h"
#include "kit/fitting/ScreenFitting.h"

namespace com::Ostavel {

void RegisterFitting() {
    Types::Register<AspectRatioDestroyer, FitWorldCanvasToScreen, Notch>();
}

}
