#pragma once

#include "framework/core/persistence/Record.h"
#include "game/state/Framework.h"
#include "game/state/player/GameStats.h"

namespace com::Ostavel::Mirefold {

class GameStateModule;

/// The record in "GameStateModule_v3.gd".
struct GameStateSaveData {
    /// 0 when there is no save.
    double SaveTimestamp = 0;
    int SessionsCount = 0;
    int CurrentFirstTimeFlowStep = 0;
    bool NoAds = false;
    std::optional<GameGeneralStatsData> GeneralStats;
    std::optional<GameCardsStatsData> CardsStats;
    std::optional<GameRetentionStatsData> RetentionStats;
    std::optional<GameInAppPurchasesStatsData> InAppPurchasesStats;

    void Fill(const GameStateModule& module);
    void Write(RecordWriter& writer) const;
    /// Also takes older files, which hold a first-session flag in place of the count.
    void Read(RecordReader& reader);
};

}
