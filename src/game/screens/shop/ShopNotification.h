#pragma once

#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/state/Framework.h"
#include "kit/motion/NotifyIcon.h"

namespace com::Ostavel::Mirefold {

/// The badge on the shop's tab, there while the free pack can be taken.
class ShopNotification : public NotifyIcon {
public:
    static void Describe(Type<ShopNotification>& type);

private:
    void Start() override;
    void SetStoreNotification();
    void ApplyStoreNotifications();

    TimerActionRewardedModule* _freeHardCurrencyPackModule = nullptr;
};

}
