/*
 * Copies the player state that GameStateManager and FtueStateController hold in static members
 * into one record, and moves that record to and from its stored form. Write and Read must list the
 * fields in the same order, because the stored array tells them apart by position.
 */
#include "game/state/player/GameStateSaveData.h"

#include "framework/core/time/TimeHelper.h"
#include "game/state/player/FtueStateController.h"
#include "game/state/player/GameStateManager.h"

namespace com::Ostavel::Mirefold {
namespace {

struct CountOrFirstSessionFlag {
    int count = 0;

    // A failed read may have moved the reader, so a copy taken beforehand puts it back and the
    // same element is read again as a flag. A flag of true, a first session, gives 0 and false
    // gives 1.
    void Read(RecordReader& reader) {
        const RecordReader start = reader;
        try {
            reader.Read(count);
        } catch (const RecordError&) {
            reader = start;
            count = reader.Read<bool>() ? 0 : 1;
        }
    }
};

}

void GameStateSaveData::Fill(const GameStateModule&) {
    using State = GameStateManager;
    SaveTimestamp = TimeHelper::GetTimestamp();
    SessionsCount = State::SessionsCount();
    CurrentFirstTimeFlowStep = static_cast<int>(FtueStateController::CurrentFirstTimeFlowStep());
    NoAds = State::NoAds();
    GeneralStats = State::_general;
    CardsStats = State::_cards;
    RetentionStats = {State::FirstOpenTimestamp(), State::GameSeconds(), State::DaysPlayed()};
    InAppPurchasesStats = {State::IsPayer()};
}

void GameStateSaveData::Write(RecordWriter& writer) const {
    writer.WriteArrayOf(SaveTimestamp, SessionsCount, CurrentFirstTimeFlowStep, NoAds, GeneralStats, CardsStats,
                        RetentionStats, InAppPurchasesStats);
}

void GameStateSaveData::Read(RecordReader& reader) {
    CountOrFirstSessionFlag sessions;
    reader.ReadArrayOf(SaveTimestamp, sessions, CurrentFirstTimeFlowStep, NoAds, GeneralStats, CardsStats,
                       RetentionStats, InAppPurchasesStats);
    SessionsCount = sessions.count;
}

}
