/*
 * Registers the prestige map, its popups and their helper types in one call, which has to run
 * before content that names them is read.
 */
#include "game/screens/prestige/RegisterPrestigeScreens.h"

#include "game/screens/prestige/ConfirmPrestigeScreen.h"
#include "game/screens/prestige/LocationView.h"
#include "game/screens/prestige/MapDecorations.h"
#include "game/screens/prestige/PrestigeCurrencyInfoScreen.h"
#include "game/screens/prestige/PrestigeScreen.h"
#include "game/screens/prestige/PrestigeSuccessfullScreen.h"

namespace com::Ostavel::Mirefold {

void RegisterPrestigeScreens() {
    Types::Register<PrestigeScreen, PrestigeView, LocationView, LocationSpark, Wave, ShoreAnimation, RandomSentence>();
    // Each popup goes in as a pair, the screen and the view that opens it.
    Types::Register<ConfirmPrestigeScreen, ConfirmPrestigeView, PrestigeSuccessfullScreen, PrestigeSuccessfullView>();
    Types::Register<PrestigeCurrencyInfoScreen, PrestigeCurrencyInfoView, PrestigeCurrencyInfoAnimation>();
}

}
