/*
 * Answers a purchase refused for lack of coins with one of two popups. Once the modules are loaded
 * and the gate is open, NotEnoughSoftCurrency tries the video boost first and falls back to a time
 * jump. Two clocks pace this: showTime, on the real-time clock and kept in memory, spaces the
 * popups, while a timestamp in the preferences decides whether the next one is a better offer.
 * Showing either popup pushes back both kinds.
 */
#include "game/screens/promotions/PromotionsView.h"

#include "engine/core/Time.h"
#include "framework/core/modules/When.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/screens/promotions/PromoteTemporaryBoostScreen.h"
#include "game/screens/promotions/PromoteTimeJumpScreen.h"
#include "game/screens/shop/ShopView.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/shop/ShopModule.h"
#include "game/state/shop/ShopSettings.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"

namespace com::Ostavel::Mirefold {

void PromotionsView::Pace::Describe(Type<Pace>& type) {
    type.Field("firstDelay", &Pace::firstDelay)
        .Field("delay", &Pace::delay)
        .Field("offerFirstDelay", &Pace::offerFirstDelay)
        .Field("offerDelay", &Pace::offerDelay)
        .Field("offerMultiplier", &Pace::offerMultiplier);
}

std::optional<float> PromotionsView::Pace::TakeOffer(std::string_view preference) const {
    const double now = TimeHelper::GetTimestamp();
    const bool isFirst = !Preferences::HasKey(preference);
    // Before the stored date the promotion is plain and the date stays, so the offer waits for the
    // first promotion after it. With the boost's defaults, a first one at 1000 stores 1300, one at
    // 1200 is plain, and one at 1400 is an offer and stores 3200.
    if (!isFirst && now < Preferences::GetFloat(preference))
        return std::nullopt;
    Preferences::SetFloat(preference, static_cast<float>(now + (isFirst ? offerFirstDelay : offerDelay)));
    Preferences::Save();
    return isFirst ? std::nullopt : std::optional(offerMultiplier);
}

void PromotionsView::Describe(Type<PromotionsView>& type) {
    type.Extends<ConditionGate>()
        .Field("temporaryBoostModule", &PromotionsView::_temporaryBoostModule)
        .Field("temporaryBoostVideoRewardedModule", &PromotionsView::_temporaryBoostVideoRewardedModule)
        .Field("shopModule", &PromotionsView::_shopModule)
        .FromScene("generatorsView", &PromotionsView::_generatorsView)
        .FromScene("promoteTemporaryBoostView", &PromotionsView::_promoteTemporaryBoostView)
        .FromScene("promoteTimeJumpView", &PromotionsView::_promoteTimeJumpView)
        .FromScene("shopView", &PromotionsView::_shopView)
        .Field("temporaryBoost", &PromotionsView::_temporaryBoost)
        .Field("timeJump", &PromotionsView::_timeJump);
}

void PromotionsView::NotEnoughSoftCurrency(double currencyNeeded) {
    // The subscription in Start is made before the modules are loaded, so calls can come too
    // early; _isInitialized holds them off until Open has set the first delays.
    if (!_isInitialized || GameStateManager::IsTutorialActive())
        return;
    // TakeOffer moves the stored date on, so it is called only once it is certain that the popup
    // will be shown.
    if (CanPromoteTemporaryBoost())
        _promoteTemporaryBoostView->Show(_temporaryBoost.TakeOffer(PROMOTION_TEMPORARYBOOST_TIMESTAMP));
    else if (_shopView && _shopView->Enabled() && Time::Real() > _timeJump.showTime)
        PromoteTimeJump(currencyNeeded);
    else
        return;
    // Both kinds wait after either popup: by default 90 seconds for the boost and 180 for the
    // jump. When nothing was shown, the return above leaves the times alone.
    for (Pace* pace : {&_temporaryBoost, &_timeJump})
        pace->showTime = Time::Real() + pace->delay;
}

void PromotionsView::Start() {
    _generatorsView->OnNotEnoughCurrency.Subscribe(this, &PromotionsView::NotEnoughSoftCurrency);
    WhenModulesLoaded(this, [this] {
        // When Watch returns false there is nothing to wait for, and the gate opens on the spot.
        if (!Watch())
            Open();
    });
}

void PromotionsView::Open() {
    _isInitialized = true;
    for (Pace* pace : {&_temporaryBoost, &_timeJump})
        pace->showTime = Time::Real() + pace->firstDelay;
}

bool PromotionsView::CanPromoteTemporaryBoost() const {
    // The order matters: both modules must report that they are initialized before their
    // controllers are asked.
    return Device::IsInternetReachable() && !GameStateManager::NoAds() && _temporaryBoostModule->IsInitialized() &&
           _temporaryBoostVideoRewardedModule->IsInitialized() &&
           !_temporaryBoostModule->Controller().IsBoostActive() &&
           _temporaryBoostVideoRewardedModule->Controller().CanTakeReward() && Time::Real() > _temporaryBoost.showTime;
}

void PromotionsView::PromoteTimeJump(double currencyNeeded) {
    // Taken once and used for both the choice and the popup. A second call would find the date
    // already moved on and lose the offer.
    const std::optional<float> offer = _timeJump.TakeOffer(PROMOTION_TIMEJUMP_TIMESTAMP);
    const GeneratorsController& generators = _generatorsView->GetGeneratorsModule().Controller();
    const auto& jumps = _shopModule->Settings().TimeJumps();
    TimeJump* shortest = nullptr;
    for (TimeJump* jump : jumps) {
        const double coins = generators.GetTimeJumpPower(static_cast<float>(jump->Time())) * offer.value_or(1);
        // Picks the shortest jump that brings in more than is needed. For 500 coins, a jump worth
        // 300 is passed over when plain, but at a multiplier of 2 it counts as 600 and qualifies.
        if (coins > currencyNeeded && (!shortest || jump->Time() < shortest->Time()))
            shortest = jump;
    }
    // When no jump is enough, the last one in the settings is offered.
    _promoteTimeJumpView->Show(shortest ? *shortest : *jumps.back(), offer);
}

}
