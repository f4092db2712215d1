#include "game/state/player/GameStateUpgrader.h"

#include "framework/core/log/Log.h"
#include "framework/core/time/TimeHelper.h"
#include "platform/files/DataFolder.h"

namespace com::Ostavel::Mirefold {
namespace {

/// The old record: the same statistics in one list, in another order.
struct GameStateSaveData_v2 {
    struct FirstSessionFlag {
        bool value = true;
        void Read(RecordReader& reader) { reader.Read(value); }
    };

    double SaveTimestamp = 0;
    FirstSessionFlag IsFirstSession;
    int CurrentFirstTimeFlowStep = 0;
    GameGeneralStatsData general;
    GameCardsStatsData cards;

    auto Fields() {
        return std::tuple_cat(
            std::tie(SaveTimestamp, IsFirstSession, general.TotalRewardedAdsCompleted, general.TotalSoftCurrencyEarned,
                     CurrentFirstTimeFlowStep, general.MaxSoftCurrency, general.MaxAllGeneratorsLevel,
                     general.TotalImproveGeneratorsPurchased, general.TotalDynamicInteractiveElementsTouched,
                     general.TotalTemporaryBoostAdded, general.TotalWheelSpined, general.TotalDailyMissionsRewardTaken),
            cards.Fields());
    }
};

}

void GameStateUpgrader::Describe(Type<GameStateUpgrader>& type) {
    type.Field("oldPersistenceProvider", &GameStateUpgrader::_oldPersistenceProvider)
        .Field("gameStateSettings", &GameStateUpgrader::_gameStateSettings);
}

void GameStateUpgrader::Upgrade(Callback callback) {
    Convert();
    SetProgress(Progress() + 1);
    callback();
}

void GameStateUpgrader::Convert() const {
    const std::filesystem::path oldFile = DataFolder::Path() / "GameStateModule_v2.gd";
    const std::filesystem::path newFile = DataFolder::Path() / "GameStateModule_v3.gd";
    // An old file beside the new one is one whose backing up failed after it was converted: the new one is played on.
    if (!Files::Exists(oldFile) || Files::Exists(newFile))
        return;

    const auto old = _oldPersistenceProvider->LoadData<GameStateSaveData_v2>(oldFile);
    const GameStateSaveData converted{
        .SaveTimestamp = old.SaveTimestamp,
        .SessionsCount = old.IsFirstSession.value ? 0 : 1,
        .CurrentFirstTimeFlowStep = old.CurrentFirstTimeFlowStep,
        .GeneralStats = old.general,
        .CardsStats = old.cards,
        .RetentionStats = GameRetentionStatsData{.FirstOpenTimestamp = TimeHelper::GetTimestamp()},
        .InAppPurchasesStats = GameInAppPurchasesStatsData{},
    };
    // After a failed write the old file is all the player has: it stays for the next attempt.
    if (!_gameStateSettings->PersistenceProvider().SaveData(converted, newFile))
        return;

    try {
        Files::Rename(oldFile, oldFile.string() + ".bak");
    } catch (const std::exception& error) {
        Log::Error("Cannot back up {0}: {1}", oldFile.string(), error.what());
    }
}

}
