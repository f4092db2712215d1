/*
 * Shows or hides the badge by asking the free pack's controller whether its reward can be taken,
 * once the module is initialized and again on each timer refresh or taken reward.
 */
#include "game/screens/shop/ShopNotification.h"

#include "framework/core/modules/When.h"

namespace com::Ostavel::Mirefold {

void ShopNotification::Describe(Type<ShopNotification>& type) {
    type.Extends<Behaviour>().Field("freeHardCurrencyPackModule", &ShopNotification::_freeHardCurrencyPackModule);
}

void ShopNotification::Start() {
    SetActive(false);
    WhenInitialized(this, _freeHardCurrencyPackModule, &ShopNotification::SetStoreNotification);
}

void ShopNotification::SetStoreNotification() {
    // The events tell only of later changes, so the present state is applied first.
    ApplyStoreNotifications();
    TimerActionRewardedController& freePack = _freeHardCurrencyPackModule->Controller();
    freePack.OnTimerRefresh.Subscribe(this, &ShopNotification::ApplyStoreNotifications);
    freePack.OnTakeReward.Subscribe(this, &ShopNotification::ApplyStoreNotifications);
}

void ShopNotification::ApplyStoreNotifications() {
    SetActive(_freeHardCurrencyPackModule->Controller().CanTakeReward());
}

}
