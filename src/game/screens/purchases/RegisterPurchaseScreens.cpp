/*
 * Registers the purchase view, the button and the popups with the engine's type registry in one
 * call.
 */
#include "game/screens/purchases/RegisterPurchaseScreens.h"

#include "engine/content/Type.h"
#include "game/screens/purchases/NoHardCurrencyScreen.h"
#include "game/screens/purchases/PurchaseButton.h"
#include "game/screens/purchases/PurchaseResultScreens.h"
#include "game/screens/purchases/RewardScreen.h"

namespace com::Ostavel::Mirefold {

void RegisterPurchaseScreens() {
    // Each popup takes two entries, one for its screen and one for its view.
    Types::Register<InAppPurchaseView, PurchaseButton, InAppPurchaseResponseScreen, InAppPurchaseResponseView,
                    DeferredInAppPurchaseCompletedScreen, DeferredInAppPurchaseCompletedView, RewardScreen, RewardView,
                    NoHardCurrencyScreen, NoHardCurrencyView>();
}

}
