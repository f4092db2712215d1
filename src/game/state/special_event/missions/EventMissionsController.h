#pragma once

#include "engine/core/Routines.h"
#include "engine/core/Time.h"
#include "game/state/special_event/missions/EventMission.h"

namespace com::Ostavel::Mirefold {

/// Takes the player through the event's sets of missions: finish a set, claim its prize, wait out a cooldown.
class EventMissionsController final : public Tracked {
public:
    // The sets.
    /// The number of sets once all are done. A claim moves it on at once.
    int CurrentMissionsSetIndex() const { return _currentMissionsSetIndex; }
    /// Null once all are done.
    const EventMissionsSetModel* CurrentMissionsSet() const;
    bool AllMissionsSetsCompleted() const { return !CurrentMissionsSet(); }
    /// In the current set; null when it has none by that name.
    EventMissionModel* GetMissionByKey(std::string_view key) const;

    // The missions. Those of a claimed set stay until the next set starts; a load during a cooldown has none.
    const std::vector<std::shared_ptr<EventMission>>& CurrentMissions() const { return _currentMissions; }
    int MissionsLeft() const { return static_cast<int>(_currentMissions.size()) - _currentSetMissionsCompleted; }

    // The prize. Taking does nothing unless the set is complete and unclaimed.
    bool CanTakeReward() const;
    void TakeReward();
    /// `opened` is left empty unless a pack was opened.
    void TakeReward(OpenedPack& opened);

    // The cooldown, on the real-time clock.
    bool IsCooldownActive() const { return _nextMissionTime > 0; }
    double NextMissionTime() const { return _nextMissionTime; }
    double NextMissionTimeLeft() const { return _nextMissionTime - Time::Real(); }
    /// A debug aid. It starts no poll.
    void TestNextMissionTime(int delay);

    // For the module, in this order.
    explicit EventMissionsController(EventMissionsModule& context);
    void Init();
    void Dispose();

    Event<> OnMissionComplete;
    Event<> OnAllMissionsComplete;
    /// With the cards of a pack; null for a currency.
    Event<const EventMissionsSetModel&, const CardQuantities*> OnTakeReward;
    /// The next set has started.
    Event<> OnCooldownEnd;

private:
    void InitMissionSet(const std::vector<EventMissionData>& saved = {});
    int CountCompleted() const;
    void EventMission_OnComplete(EventMission& mission);
    void PollCooldown();
    void CheckNextMissionCooldown();

    EventMissionsModule& _context;
    int _currentMissionsSetIndex = 0;
    std::vector<std::shared_ptr<EventMission>> _currentMissions;
    int _currentSetMissionsCompleted = 0;
    double _nextMissionTime = 0;
    RoutineHandle _poll;
};

}
