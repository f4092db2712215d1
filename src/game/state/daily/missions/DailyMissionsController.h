#pragma once

#include "engine/core/Routines.h"
#include "game/state/cards/packs/CardsPackController.h"
#include "game/state/daily/missions/DailyMission.h"

namespace com::Ostavel::Mirefold {

class DailyMissionsModule;

/// Deals the day's missions, and replaces them at the daily reset. A finished day waits for its reward to be claimed.
class DailyMissionsController final : public Tracked {
public:
    explicit DailyMissionsController(DailyMissionsModule& context) : _context(context) {}
    void Init();
    void Dispose();

    DailyMissionsModule& Context() const { return _context; }

    // The day. It has no missions before the module initializes.
    const std::vector<std::shared_ptr<DailyMission>>& CurrentMissions() const { return _currentMissions; }
    /// On the real-time clock.
    double CurrentMissionsEndTime() const { return _currentMissionsEndTime; }
    /// In whole seconds; negative once the end has passed.
    int GetNextDailyMissionsTimeLeft() const;

    // The reward.
    bool AllDailyMissionsCompleted() const { return _allDailyMissionsCompleted; }
    bool RewardClaimed() const { return _rewardClaimed; }
    /// The caller tests that the day is complete and unclaimed.
    OpenedPack ClaimReward();

    // For the missions.
    /// An unlocked one of a kind that the day does not have; null when there is none.
    DailyMissionModel* PickRandomMission() const;
    DailyMissionModel* GetMissionByKey(std::string_view key) const;
    /// Does nothing while the day is still being dealt.
    void Save();

    Event<> OnAllMissionsComplete;
    Event<> OnDailyMissionsReset;
    static inline Event<CardsPack&, const CardQuantities&> OnRewardClaim;

private:
    bool IsDealt() const;
    bool IsEveryMissionComplete() const;
    bool IsOver() const;
    std::vector<DailyMissionModel*> UnlockedMissions() const;
    DailyMissionModel& PickAnyMission() const;

    void RestoreMissions(const std::vector<DailyMissionData>& saved);
    void FillEmptySlots();
    void EndDailyMissions();
    void GenerateDailyMissions(double endTime);
    void BeginNextDay();

    void CheckAllMissionsComplete();
    void CheckReset();
    void ScheduleResetCheck();

    DailyMissionsModule& _context;
    std::vector<std::shared_ptr<DailyMission>> _currentMissions;
    double _currentMissionsEndTime = 0;
    bool _allDailyMissionsCompleted = false;
    bool _rewardClaimed = false;
    RoutineHandle _resetCheck;
};

}
