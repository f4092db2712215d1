#pragma once

#include "framework/services/piggy_bank/PiggyBankModule.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/shell/analytics/AnalyticsSender.h"
#include "game/state/shop/ShopModule.h"
#include "game/state/special_event/SpecialEventModule.h"
#include "game/state/special_event/missions/EventMissionsModule.h"

namespace com::Ostavel::Mirefold {

class CardsPackController;

/// Reports where every currency but the soft ones comes from and goes.
class VirtualCurrencyAnalyticsController final : public AnalyticsSender {
public:
    static void Describe(Type<VirtualCurrencyAnalyticsController>& type);

private:
    void Start() override;
    void WatchPlay();
    void WatchShop();
    void WatchModules();

    /// Once the change that saves it has landed, unless it has already.
    void Earn(const CurrencyModel& currency, Value amount, std::string source, bool hasLanded = false) const;
    /// Only a reward of a currency counts.
    void Earn(const IReward* reward, std::string source) const;
    void Earn(IRewardController& taken, std::string source) const;
    /// What a store's delivery paid, once it has landed: each currency of its reward, a deal's contents or several.
    void EarnOfPurchase(const IReward& reward, const std::string& source) const;
    std::string SourceOf(const InAppPurchaseProduct& product, const IReward& reward) const;
    void Spend(const CurrencyModel& currency, Value amount, std::string item) const;
    void SpendOnPack(const CardsPackController& pack);

    EventMissionsModule* _eventMissionsModule = nullptr;
    TimerActionRewardedModule* _timerActionRewardedModule = nullptr;
    PiggyBankModule* _piggyBankModule = nullptr;
    SpecialEventModule* _specialEventModule = nullptr;
    ShopModule* _shopModule = nullptr;
    InAppPurchasesModule* _inAppPurchasesModule = nullptr;
    /// The next chest is the one that the cards tutorial pays for.
    bool _isTutorialChest = false;
};

}
