/*
 * Keeps the player's sessions, days, purchases and advert state in static members, so they outlast
 * the scene whose instance updates them. Construction reads the save: its values are merged into
 * the statics, or a first session starts when there is none. Init comes later and subscribes to
 * purchases, pauses and the sources of the statistics, and Dispose clears the static events. While
 * a scene runs, a long enough pause counts as a new session, and products already owned can switch
 * the adverts off once the store is connected.
 */
#include "game/state/player/GameStateManager.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/core/log/Log.h"
#include "framework/core/scenes/ScenesManager.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/core/update/PauseManager.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "game/state/player/GameStateModule.h"
#include "game/state/special_event/SpecialEventModule.h"

#include <cmath>

namespace com::Ostavel::Mirefold {

GameStateManager::GameStateManager(GameStateModule& context) : _context(context) {
    const SpecialEventModule* event = context.SpecialEvent();
    _isSpecialEvent = event && event->Settings().GetScene() == ScenesManager::CurrentScene();

    const double elapsed = context.Persistence().SaveTimeElapsed();
    // The save is held as a copy, so a listener that saves during Merge cannot change the values
    // still to be read. A timestamp of 0 means that nothing has been saved yet.
    if (const GameStateSaveData saved = context.Persistence().Data(); saved.SaveTimestamp != 0)
        Merge(saved, elapsed);
    else
        StartFirstSession();

    // This follows the merge, because SetNoAds there takes the saved value and would overwrite
    // what the store had just granted.
    FollowOwnedProducts();
    if (_isSpecialEvent)
        OnPlaySpecialEvent.Raise();
}

void GameStateManager::StartFirstSession() {
    _firstOpenTimestamp = TimeHelper::GetTimestamp();
    // Zero is a value here, unlike the empty optional, so later merges in this run leave it alone.
    // If the next scene loads a save with 90 seconds from this run, the base stays 0 and those 90
    // are not added twice.
    _sessionStartGameSeconds = 0;
    _daysPlayed = 0;
    _sessionsCount = 1;
    OnSessionChange.Raise();
}

// Overwrites the process's state with the save, except where the save lacks a block of statistics,
// which then stay as they are. The time away must exceed the limit: 1801 seconds add a session,
// while 1800, or a negative time after the clock was set back, do not.
void GameStateManager::Merge(const GameStateSaveData& saved, double elapsed) {
    _sessionsCount = saved.SessionsCount;
    if (elapsed > SESSION_PAUSE_ALLOWED)
        CountSession();
    SetNoAds(saved.NoAds);
    _general = saved.GeneralStats.value_or(_general);
    _cards = saved.CardsStats.value_or(_cards);

    const auto& retention = saved.RetentionStats;
    const bool knowsFirstOpen = retention && retention->FirstOpenTimestamp > 0;
    _firstOpenTimestamp = knowsFirstOpen ? retention->FirstOpenTimestamp : TimeHelper::GetTimestamp();
    // Later saves of this run include its own seconds, which would then count twice.
    if (!_sessionStartGameSeconds)
        _sessionStartGameSeconds = retention ? retention->GameSeconds : 0;
    if (retention) {
        _daysPlayed = retention->DaysPlayed;
        // A save from another day adds one day however long the gap was, so this counts days with
        // play and not calendar days. With 3 saved, coming back after a week gives 4.
        if (!TimeHelper::IsToday(saved.SaveTimestamp)) {
            _daysPlayed = SaturatingAdd(_daysPlayed, 1u);
            OnDaysPlayedChange.Raise();
        }
    }

    // Without purchase statistics in the save, having no adverts stands for having paid. This
    // relies on SetNoAds above having already taken the saved value.
    _isPayer = saved.InAppPurchasesStats ? saved.InAppPurchasesStats->IsPayer : _noAds;
}

void GameStateManager::CountSession() {
    // Adding 1.0 makes the sum a double, so the largest int does not overflow before Saturate
    // brings the result back into range.
    _sessionsCount = Saturate<int>(_sessionsCount + 1.0);
    OnSessionChange.Raise();
}

void GameStateManager::Init() {
    CountProduction();
    if (InAppPurchasesModule* purchases = _context.InAppPurchases()) {
        purchases->Controller().OnInAppPurchaseEnd.Subscribe(this, [this](const InAppPurchaseResult& result) {
            if (result.IsComplete())
                CountPurchase();
        });
        // A purchase delivered later, or at a later start, ends no purchase on screen.
        purchases->Controller().OnPurchaseDelivered.Subscribe(this, [this](const std::string&) { CountPurchase(); });
    }
    CountActivities();
    CountCards();
    PauseManager::Instance()->OnPauseChange.Subscribe(this, &GameStateManager::PauseManager_OnPauseChange);
}

void GameStateManager::Dispose() {
    Renew();
    // The events are static and outlive this instance. A new event must be added to this list, or
    // its subscribers stay on into the next scene.
    for (EventBase* event : std::initializer_list<EventBase*>{&OnSessionChange,
                                                              &OnDaysPlayedChange,
                                                              &OnTutorialActiveChange,
                                                              &OnNoAdsChange,
                                                              &OnBecomePayer,
                                                              &OnPlaySpecialEvent,
                                                              &OnRedeemSpecialEvent,
                                                              &OnMaxAllGeneratorsLevelChange,
                                                              &OnMaxSoftCurrencyChange,
                                                              &OnTotalImproveGeneratorsPurchasedChange,
                                                              &OnTotalTemporaryBoostAddedChange,
                                                              &OnTotalDynamicInteractiveElementsTouchedChange,
                                                              &OnTotalWheelSpinedChange,
                                                              &OnTotalDailyMissionsRewardTakenChange,
                                                              &OnTotalRewardedAdsChange,
                                                              &OnTotalCommonCardsUpgradedChange,
                                                              &OnTotalRareCardsUpgradedChange,
                                                              &OnTotalEpicCardsUpgradedChange,
                                                              &OnTotalLegendaryCardsUpgradedChange,
                                                              &OnTotalWoodChestOpenedChange,
                                                              &OnTotalSilverChestOpenedChange,
                                                              &OnTotalGoldChestOpenedChange,
                                                              &OnTotalEpicChestOpenedChange,
                                                              &OnTotalLegendaryChestOpenedChange})
        event->Clear();
}

void GameStateManager::PauseManager_OnPauseChange(bool pause) {
    // The persistence manager saves on the pause, which is what the time away is measured from.
    if (pause || !_context.IsInitialized())
        return;
    // On a resume, the time away runs from the timestamp of the last save. A save at 10000 and a
    // resume at 11800 are one session, and a resume at 11801 starts another.
    if (TimeHelper::GetTimestamp() - _context.Persistence().Data().SaveTimestamp > SESSION_PAUSE_ALLOWED) {
        // Reset before CountSession, so that listeners of OnSessionChange already see the new
        // session without a purchase.
        _justPaid = false;
        CountSession();
    }
    _context.Persistence().Clear();
}

// Two things must be ready before ownership can be read: the purchases module and its connection
// to the store. Each step goes on at once if its part is ready, and otherwise waits for one event.
void GameStateManager::FollowOwnedProducts() {
    InAppPurchasesModule* purchases = _context.InAppPurchases();
    if (!purchases)
        return;
    if (purchases->IsInitialized())
        CheckInAppPurchasesConnection();
    else
        purchases->OnInitialize.SubscribeOnce(this, &GameStateManager::CheckInAppPurchasesConnection);
}

void GameStateManager::CheckInAppPurchasesConnection() {
    IInAppPurchasesProvider& store = _context.InAppPurchases()->Controller();
    if (store.IsConnected())
        CheckNonConsumablePurchases();
    else
        store.OnConnect.SubscribeOnce(this, &GameStateManager::CheckNonConsumablePurchases);
}

void GameStateManager::CheckNonConsumablePurchases() {
    const auto owns = [](const InAppPurchaseProduct* product) { return product && product->Owned(); };
    const GameStateSettings& settings = _context.Settings();
    // This only grants: a product that is no longer owned takes nothing back. The player becomes a
    // payer without OnBecomePayer, which CountPurchase raises for purchases made while the game
    // runs.
    if (!_noAds && (owns(settings.NoAdsProduct()) || owns(settings.WelcomePackVIP()))) {
        SetNoAds(true);
        _isPayer = true;
    }
}

void GameStateManager::CountPurchase() {
    // The exchange sets the flag and returns the old one, so the event comes with the first
    // purchase and not with later ones.
    if (!std::exchange(_isPayer, true))
        OnBecomePayer.Raise();
    _justPaid = true;
    SaveCount();
}

void GameStateManager::SetIsTutorialActive(bool active) {
    if (std::exchange(_isTutorialActive, active) == active)
        return;
    Log::Notice("IsTutorialActive: {0}", active ? "True" : "False");
    OnTutorialActiveChange.Raise();
}

void GameStateManager::SetNoAds(bool noAds) {
    // The new value is stored before the event, so listeners can read it through NoAds. Setting
    // the same value again raises nothing.
    if (std::exchange(_noAds, noAds) != noAds)
        OnNoAdsChange.Raise();
}

float GameStateManager::GameSeconds() {
    // Adds this run's clock to the seconds of earlier runs, taken as 0 until a scene has set them.
    // With 120 from before and 30.4 now, the result is 150.
    return std::nearbyint(_sessionStartGameSeconds.value_or(0) + static_cast<float>(Time::Game()));
}

}
