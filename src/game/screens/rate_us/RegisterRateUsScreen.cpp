/*
 * Registers the rating screen and its view as content types in one call.
 */
#include "game/screens/rate_us/RegisterRateUsScreen.h"

#include "engine/content/Type.h"
#include "game/screens/rate_us/RateUsScreen.h"

namespace com::Ostavel::Mirefold {

void RegisterRateUsScreen() {
    Types::Register<RateUsScreen, RateUsView>();
}

}
