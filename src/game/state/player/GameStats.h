/*
 * Holds the counters as plain structs whose Fields method ties the members by reference, so that
 * one list can serve both to fill a record and to store it. Position in that list gives a value
 * its meaning: swapping two members would make existing saves load each into the other. The
 * defaults describe a player who has done nothing yet.
 */
#pragma once

#include <cstdint>
#include <tuple>

/// \file
/// The player's lifetime statistics, in the groups and the order in which they are saved.

namespace com::Ostavel::Mirefold {

struct GameGeneralStatsData {
    std::uint32_t MaxAllGeneratorsLevel = 0;
    double MaxSoftCurrency = 0;
    // Grows with gains and is not lowered by spending, so it can exceed the largest balance ever
    // held.
    double TotalSoftCurrencyEarned = 0;
    int TotalImproveGeneratorsPurchased = 0;
    int TotalDynamicInteractiveElementsTouched = 0;
    int TotalTemporaryBoostAdded = 0;
    int TotalWheelSpined = 0;
    int TotalDailyMissionsRewardTaken = 0;
    int TotalRewardedAdsCompleted = 0;
    int TotalSpecialEventRedeemed = 0;

    auto Fields() {
        return std::tie(MaxAllGeneratorsLevel, MaxSoftCurrency, TotalSoftCurrencyEarned,
                        TotalImproveGeneratorsPurchased, TotalDynamicInteractiveElementsTouched,
                        TotalTemporaryBoostAdded, TotalWheelSpined, TotalDailyMissionsRewardTaken,
                        TotalRewardedAdsCompleted, TotalSpecialEventRedeemed);
    }
};

struct GameCardsStatsData {
    int TotalCommonCardsUpgraded = 0;
    int TotalRareCardsUpgraded = 0;
    int TotalEpicCardsUpgraded = 0;
    int TotalLegendaryCardsUpgraded = 0;
    int TotalWoodChestOpened = 0;
    int TotalSilverChestOpened = 0;
    int TotalGoldChestOpened = 0;
    int TotalEpicChestOpened = 0;
    int TotalLegendaryChestOpened = 0;

    // GameStateUpgrader puts this same list at the end of the version 2 record, so a change to its
    // order or length also changes how those old files are read.
    auto Fields() {
        return std::tie(TotalCommonCardsUpgraded, TotalRareCardsUpgraded, TotalEpicCardsUpgraded,
                        TotalLegendaryCardsUpgraded, TotalWoodChestOpened, TotalSilverChestOpened, TotalGoldChestOpened,
                        TotalEpicChestOpened, TotalLegendaryChestOpened);
    }
};

struct GameRetentionStatsData {
    // A save converted from version 2 gets the time of its conversion here, since the old record
    // holds no first opening.
    double FirstOpenTimestamp = 0;
    float GameSeconds = 0;
    std::uint32_t DaysPlayed = 0;

    auto Fields() { return std::tie(FirstOpenTimestamp, GameSeconds, DaysPlayed); }
};

struct GameInAppPurchasesStatsData {
    bool IsPayer = false;

    auto Fields() { return std::tie(IsPayer); }
};

}
