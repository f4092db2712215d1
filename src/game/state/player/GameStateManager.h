#pragma once

#include "engine/core/Event.h"
#include "game/state/Framework.h"
#include "game/state/player/GameStats.h"

#include <optional>

namespace com::Ostavel::Mirefold {

class GameStateModule;
struct GameStateSaveData;

/// What the game knows about its player: sessions, days played, purchases and lifetime statistics. The state belongs
/// to the process, so anyone may read it; each scene's instance merges the save into it and keeps it up to date.
///
/// The events lose their subscribers when the scene is left.
class GameStateManager final : public Tracked {
public:
    /// The longest time away, in seconds, that still counts as the same session.
    static constexpr int SESSION_PAUSE_ALLOWED = 1800;

    explicit GameStateManager(GameStateModule& context);
    void Init();
    void Dispose();

    // What is going on now.
    static bool IsTutorialActive() { return _isTutorialActive; }
    static void SetIsTutorialActive(bool active);
    /// Whether the current scene is the special event's.
    static bool IsSpecialEvent() { return _isSpecialEvent; }

    // Time with the game.
    static double FirstOpenTimestamp() { return _firstOpenTimestamp; }
    /// 0 on the first day. A new day is noticed when a scene loads, not on a resume.
    static std::uint32_t DaysPlayed() { return _daysPlayed; }
    static int SessionsCount() { return _sessionsCount; }
    static bool IsFirstSession() { return _sessionsCount == 1; }
    /// Whole seconds played, over all runs.
    static float GameSeconds();

    // Purchases.
    static bool IsPayer() { return _isPayer; }
    /// Whether a purchase completed in this session.
    static bool JustPaid() { return _justPaid; }
    static bool NoAds() { return _noAds; }
    static void SetNoAds(bool noAds);

    // Lifetime statistics.
    static std::uint32_t MaxAllGeneratorsLevel() { return _general.MaxAllGeneratorsLevel; }
    static double MaxSoftCurrency() { return _general.MaxSoftCurrency; }
    static double TotalSoftCurrencyEarned() { return _general.TotalSoftCurrencyEarned; }
    static int TotalImproveGeneratorsPurchased() { return _general.TotalImproveGeneratorsPurchased; }
    static int TotalDynamicInteractiveElementsTouched() { return _general.TotalDynamicInteractiveElementsTouched; }
    static int TotalTemporaryBoostAdded() { return _general.TotalTemporaryBoostAdded; }
    static int TotalWheelSpined() { return _general.TotalWheelSpined; }
    static int TotalDailyMissionsRewardTaken() { return _general.TotalDailyMissionsRewardTaken; }
    static int TotalRewardedAdsCompleted() { return _general.TotalRewardedAdsCompleted; }
    static int TotalSpecialEventRedeemed() { return _general.TotalSpecialEventRedeemed; }
    static int TotalCommonCardsUpgraded() { return _cards.TotalCommonCardsUpgraded; }
    static int TotalRareCardsUpgraded() { return _cards.TotalRareCardsUpgraded; }
    static int TotalEpicCardsUpgraded() { return _cards.TotalEpicCardsUpgraded; }
    static int TotalLegendaryCardsUpgraded() { return _cards.TotalLegendaryCardsUpgraded; }
    static int TotalWoodChestOpened() { return _cards.TotalWoodChestOpened; }
    static int TotalSilverChestOpened() { return _cards.TotalSilverChestOpened; }
    static int TotalGoldChestOpened() { return _cards.TotalGoldChestOpened; }
    static int TotalEpicChestOpened() { return _cards.TotalEpicChestOpened; }
    static int TotalLegendaryChestOpened() { return _cards.TotalLegendaryChestOpened; }

    // These raise no event.
    static void SetMaxSoftCurrency(double value) { _general.MaxSoftCurrency = value; }
    static void SetTotalTemporaryBoostAdded(int value) { _general.TotalTemporaryBoostAdded = value; }
    static void SetTotalWheelSpined(int value) { _general.TotalWheelSpined = value; }
    static void SetTotalSpecialEventRedeemed(int value) { _general.TotalSpecialEventRedeemed = value; }
    static void SetTotalWoodChestOpened(int value) { _cards.TotalWoodChestOpened = value; }
    static void SetTotalSilverChestOpened(int value) { _cards.TotalSilverChestOpened = value; }
    static void SetTotalGoldChestOpened(int value) { _cards.TotalGoldChestOpened = value; }
    static void SetTotalEpicChestOpened(int value) { _cards.TotalEpicChestOpened = value; }
    static void SetTotalLegendaryChestOpened(int value) { _cards.TotalLegendaryChestOpened = value; }

    static inline Event<> OnSessionChange;
    static inline Event<> OnDaysPlayedChange;
    static inline Event<> OnTutorialActiveChange;
    static inline Event<> OnNoAdsChange;
    static inline Event<> OnBecomePayer;
    /// During the event scene's setup.
    static inline Event<> OnPlaySpecialEvent;
    static inline Event<> OnRedeemSpecialEvent;

    /// Carries the lowest generator level as it was before the change.
    static inline Event<std::uint32_t> OnMaxAllGeneratorsLevelChange;
    /// Carries the previous maximum.
    static inline Event<double> OnMaxSoftCurrencyChange;
    /// Carries how many were bought.
    static inline Event<int> OnTotalImproveGeneratorsPurchasedChange;
    static inline Event<> OnTotalTemporaryBoostAddedChange;
    static inline Event<> OnTotalDynamicInteractiveElementsTouchedChange;
    static inline Event<> OnTotalWheelSpinedChange;
    static inline Event<> OnTotalDailyMissionsRewardTakenChange;
    static inline Event<> OnTotalRewardedAdsChange;
    static inline Event<> OnTotalCommonCardsUpgradedChange;
    static inline Event<> OnTotalRareCardsUpgradedChange;
    static inline Event<> OnTotalEpicCardsUpgradedChange;
    static inline Event<> OnTotalLegendaryCardsUpgradedChange;
    static inline Event<> OnTotalWoodChestOpenedChange;
    static inline Event<> OnTotalSilverChestOpenedChange;
    static inline Event<> OnTotalGoldChestOpenedChange;
    static inline Event<> OnTotalEpicChestOpenedChange;
    static inline Event<> OnTotalLegendaryChestOpenedChange;

private:
    friend struct GameStateSaveData;

    void StartFirstSession();
    void Merge(const GameStateSaveData& saved, double elapsed);
    void CountSession();
    void PauseManager_OnPauseChange(bool pause);

    void FollowOwnedProducts();
    void CheckInAppPurchasesConnection();
    void CheckNonConsumablePurchases();
    void CountPurchase();

    // In GameStatistics.cpp.
    void CountProduction();
    void CountActivities();
    void CountCards();
    /// Adds 1 to `total`, and raises `onChange`, for each raise of `source`.
    template <class... Args>
    void Count(Event<Args...>& source, int& total, const Event<>& onChange);
    void SaveCount();

    GameStateModule& _context;

    static inline double _firstOpenTimestamp = 0;
    /// Seconds played in earlier runs; fixed by the first scene of this one.
    static inline std::optional<float> _sessionStartGameSeconds;
    static inline std::uint32_t _daysPlayed = 0;
    static inline int _sessionsCount = 0;
    static inline bool _isTutorialActive = false;
    static inline bool _isSpecialEvent = false;
    static inline bool _isPayer = false;
    static inline bool _justPaid = false;
    static inline bool _noAds = false;
    static inline GameGeneralStatsData _general;
    static inline GameCardsStatsData _cards;
};

}
