/*
 * Keeps a fixed number of mission slots filled, tracks when all are complete, and moves to the
 * next day once the end time has passed. Init restores or deals the day, after which a repeating
 * check looks for the end. Completing every mission stops that check, and ClaimReward starts it
 * again, so a finished day is not replaced before its claim. A null slot means that dealing is
 * still going on, which holds back both saving and the completion test.
 */
#include "game/state/daily/missions/DailyMissionsController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/time/TimeHelper.h"
#include "game/state/FindByKey.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "game/state/daily/DailyReset.h"
#include "game/state/daily/missions/DailyMissionsModule.h"

namespace com::Ostavel::Mirefold {

void DailyMissionsController::Init() {
    const DailyReset reset(_context.Settings().ResetMissionsTime());
    // A copy, so that it outlasts the Clear below.
    const DailyMissionsSaveData saved = _context.Persistence().Data();
    _context.Persistence().Clear();
    _currentMissions.resize(_context.Settings().MissionsCount());

    if (saved.currentMissions) {
        _currentMissionsEndTime = TimeHelper::TimestampToRealTime(saved.currentMissionsEndTimestamp);
        _rewardClaimed = saved.rewardClaimed;
        RestoreMissions(*saved.currentMissions);
        // A complete, unclaimed day keeps its saved end, even one long past, so that ClaimReward
        // can tell that it is overdue. Any other day is replaced when over, or gets its end anew
        // from the reset time in the settings.
        if (!_allDailyMissionsCompleted || _rewardClaimed) {
            if (IsOver())
                BeginNextDay();
            else
                _currentMissionsEndTime = reset.Next();
        }
    } else {
        GenerateDailyMissions(reset.Next());
    }
    ScheduleResetCheck();
    // Subscribed last: completions during the restore or the deal are covered by the tests that
    // RestoreMissions and GenerateDailyMissions make at their own ends.
    DailyMission::OnComplete.Subscribe(this, &DailyMissionsController::CheckAllMissionsComplete);
}

void DailyMissionsController::Dispose() {
    _resetCheck.Kill();
    for (const auto& mission : _currentMissions) {
        if (mission)
            mission->End();
    }
    // The event is static and outlives this controller, so the subscription has to be taken off by
    // hand.
    DailyMission::OnComplete.UnsubscribeAll(this);
    OnAllMissionsComplete.Clear();
    OnDailyMissionsReset.Clear();
}

int DailyMissionsController::GetNextDailyMissionsTimeLeft() const {
    return Saturate<int>(_currentMissionsEndTime - Time::Real());
}

OpenedPack DailyMissionsController::ClaimReward() {
    // Spans the whole claim, so that the opened pack and the claimed flag are saved together.
    SaveTransaction claim;
    CardsPack& reward = _context.Settings().Reward();
    const OpenedPack opened = _context.CardsPackModule().Open(reward);
    _rewardClaimed = true;
    OnRewardClaim.Raise(reward, opened.cards);
    // With the end at midnight, a claim at ten past deals the next day at once, which clears the
    // claimed flag again. A claim before midnight only saves, and the restarted check waits for
    // the end.
    if (IsOver()) {
        BeginNextDay();
        OnDailyMissionsReset.Raise();
    } else {
        Save();
    }
    ScheduleResetCheck();
    return opened;
}

DailyMissionModel* DailyMissionsController::PickRandomMission() const {
    std::vector<DailyMissionModel*> candidates = UnlockedMissions();
    // Empty slots are passed over, so this also works halfway through a deal, comparing only with
    // the missions dealt so far.
    for (const auto& mission : _currentMissions) {
        if (mission)
            std::erase_if(candidates, [&](const auto* model) { return model->IsNotCompatibleWith(mission->Model()); });
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

DailyMissionModel* DailyMissionsController::GetMissionByKey(std::string_view key) const {
    return FindByKey(_context.Settings().Missions(), key);
}

// A count is saved with the event it counts: in its change when that event saves as one, else a second later with
// the other waiting saves, such as a level bought. Saved at once, it would land before the level it counts.
void DailyMissionsController::Save() {
    if (IsDealt())
        _context.Persistence().WaitAndSaveAsync();
}

bool DailyMissionsController::IsDealt() const {
    // True for an empty list too. The settings refuse a count below one, so after Init there is at
    // least one slot to test.
    return std::ranges::all_of(_currentMissions, [](const auto& mission) { return mission != nullptr; });
}

bool DailyMissionsController::IsEveryMissionComplete() const {
    return IsDealt() && std::ranges::all_of(_currentMissions, &DailyMission::Completed);
}

bool DailyMissionsController::IsOver() const {
    return Time::Real() >= _currentMissionsEndTime;
}

std::vector<DailyMissionModel*> DailyMissionsController::UnlockedMissions() const {
    std::vector<DailyMissionModel*> models = _context.Settings().Missions();
    std::erase_if(models, std::not_fn(&DailyMissionModel::IsUnlocked));
    return models;
}

// Gives up the wishes one by one: first an unlocked mission of a new kind, then any unlocked one,
// then any at all. With three slots and two unlocked kinds, the third slot repeats a kind. The
// settings refuse an empty pool, so there is something to pick.
DailyMissionModel& DailyMissionsController::PickAnyMission() const {
    if (DailyMissionModel* model = PickRandomMission())
        return *model;
    const std::vector<DailyMissionModel*> unlocked = UnlockedMissions();
    return *Random::Pick(unlocked.empty() ? _context.Settings().Missions() : unlocked);
}

void DailyMissionsController::RestoreMissions(const std::vector<DailyMissionData>& saved) {
    // Handles a changed mission count: with three saved and two slots the third is dropped, with
    // four slots the last is dealt fresh. A key that is no longer in the pool leaves its slot
    // empty for FillEmptySlots.
    for (size_t slot = 0; slot < std::min(saved.size(), _currentMissions.size()); ++slot) {
        if (DailyMissionModel* model = GetMissionByKey(saved[slot].modelKey)) {
            const auto mission = std::make_shared<DailyMission>(*this, *model);
            mission->Restore(saved[slot]);
            _currentMissions[slot] = mission;
        }
    }
    if (!IsDealt()) {
        FillEmptySlots();
        Save();
    }
    // Sets the flag without raising OnAllMissionsComplete, as the day was not completed just now.
    _allDailyMissionsCompleted = IsEveryMissionComplete();
}

void DailyMissionsController::FillEmptySlots() {
    for (auto& slot : _currentMissions) {
        if (slot)
            continue;
        const auto mission = std::make_shared<DailyMission>(*this, PickAnyMission());
        mission->Generate();
        // Filled only after Generate, so a save or completion that Generate sets off still finds
        // an empty slot and is ignored. GenerateDailyMissions makes up for both afterwards.
        slot = mission;
    }
}

void DailyMissionsController::EndDailyMissions() {
    // Needs a dealt day, since no slot is tested for null. Emptying the slots is what makes
    // FillEmptySlots deal all of them again.
    for (auto& slot : _currentMissions)
        std::exchange(slot, nullptr)->End();
}

void DailyMissionsController::GenerateDailyMissions(double endTime) {
    _allDailyMissionsCompleted = false;
    _rewardClaimed = false;
    FillEmptySlots();
    // Set before Save, so that the new missions are not stored with the old end.
    _currentMissionsEndTime = endTime;
    Save();
    CheckAllMissionsComplete();
}

void DailyMissionsController::BeginNextDay() {
    EndDailyMissions();
    // The old end is passed to NextAfter, so it must stay untouched until GenerateDailyMissions
    // overwrites it.
    GenerateDailyMissions(DailyReset(_context.Settings().ResetMissionsTime()).NextAfter(_currentMissionsEndTime));
}

void DailyMissionsController::CheckAllMissionsComplete() {
    if (!IsEveryMissionComplete())
        return;
    _allDailyMissionsCompleted = true;
    // With the flag set and the reward unclaimed, this only stops the running check.
    ScheduleResetCheck();
    OnAllMissionsComplete.Raise();
}

void DailyMissionsController::CheckReset() {
    if (!IsOver())
        return;
    BeginNextDay();
    Log::Notice("Daily Missions reseted");
    OnDailyMissionsReset.Raise();
}

void DailyMissionsController::ScheduleResetCheck() {
    // Stopping the old check first keeps a second one from running beside it.
    _resetCheck.Kill();
    if (!_allDailyMissionsCompleted || _rewardClaimed)
        _resetCheck = Routines::Every(this, 1, [this] { CheckReset(); });
}

}
