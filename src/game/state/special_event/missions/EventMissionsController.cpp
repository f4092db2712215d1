/*
 * Runs the cycle of a mission set: its missions are built, counted as they complete, paid for
 * together on a claim, and replaced by the next set after a cooldown. _nextMissionTime divides the
 * phases: above zero a cooldown is on, and InitMissionSet puts it back to zero. The constructor
 * restores the index and the cooldown, then Init chooses between waiting, resuming saved missions
 * and starting afresh. Saves read this state back through the module, so it is changed before a
 * save is requested.
 */
#include "game/state/special_event/missions/EventMissionsController.h"

#include "framework/core/log/Log.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/time/TimeHelper.h"
#include "game/state/FindByKey.h"
#include "game/state/special_event/missions/EventMissionsModule.h"

namespace com::Ostavel::Mirefold {

EventMissionsController::EventMissionsController(EventMissionsModule& context) : _context(context) {
    int count = 0;
    for (EventMissionsSetModel& set : context.Settings().MissionsSets())
        set.Setup(count++);

    const EventMissionsSaveData& saved = context.Persistence().Data();
    // The upper bound is the count itself, since that value means all sets are done. With 3 sets,
    // a saved 5 becomes 3 and no set is current.
    _currentMissionsSetIndex = std::clamp(saved.CurrentMissionsSetIndex, 0, count);
    if (saved.NextMissionTimestamp > 0)
        _nextMissionTime = TimeHelper::TimestampToRealTime(saved.NextMissionTimestamp);
}

void EventMissionsController::Init() {
    if (AllMissionsSetsCompleted())
        return;
    if (NextMissionTimeLeft() > 0)
        return PollCooldown();

    const EventMissionsSaveData saved = _context.Persistence().Data();
    const auto isKnown = [this](const EventMissionData& mission) { return GetMissionByKey(mission.ModelKey); };
    // Progress is resumed only if no cooldown was saved and every saved key is still in the
    // current set; one unknown key restarts the whole set. A cooldown that ran out while the game
    // was closed also lands in the fresh start.
    if (saved.NextMissionTimestamp <= 0 && saved.Missions && std::ranges::all_of(*saved.Missions, isKnown))
        InitMissionSet(*saved.Missions);
    else
        InitMissionSet();
}

void EventMissionsController::Dispose() {
    _poll.Kill();
    EventMission::OnComplete.UnsubscribeAll(this);
    for (const auto& mission : _currentMissions)
        mission->Stop();
    OnMissionComplete.Clear();
    OnAllMissionsComplete.Clear();
    OnTakeReward.Clear();
    OnCooldownEnd.Clear();
}

const EventMissionsSetModel* EventMissionsController::CurrentMissionsSet() const {
    const auto& sets = _context.Settings().MissionsSets();
    return _currentMissionsSetIndex < std::ssize(sets) ? &sets[_currentMissionsSetIndex] : nullptr;
}

EventMissionModel* EventMissionsController::GetMissionByKey(std::string_view key) const {
    if (AllMissionsSetsCompleted())
        return nullptr;
    return FindByKey(CurrentMissionsSet()->Missions(), key);
}

void EventMissionsController::InitMissionSet(const std::vector<EventMissionData>& saved) {
    _nextMissionTime = 0;
    _currentMissions.clear();
    for (EventMissionModel* model : CurrentMissionsSet()->Missions()) {
        const auto data = std::ranges::find(saved, model->Key(), &EventMissionData::ModelKey);
        _currentMissions.push_back(std::make_shared<EventMission>(
            _context, *model, static_cast<int>(_currentMissions.size()), data != saved.end() ? &*data : nullptr));
    }
    // Restored missions may be complete already, so the count cannot start from zero.
    _currentSetMissionsCompleted = CountCompleted();
    if (MissionsLeft() > 0)
        EventMission::OnComplete.Subscribe(this, &EventMissionsController::EventMission_OnComplete);
}

int EventMissionsController::CountCompleted() const {
    return static_cast<int>(std::ranges::count_if(_currentMissions, &EventMission::Completed));
}

void EventMissionsController::EventMission_OnComplete(EventMission& mission) {
    // The exchange yields the old count, so with 1 done before, 2 is expected now. If the recount
    // finds 3, that is logged and 3 is kept.
    const int expected = std::exchange(_currentSetMissionsCompleted, CountCompleted()) + 1;
    if (_currentSetMissionsCompleted != expected) {
        Log::Warn("After complete mission {0}, expectedCurrentSetMissionsCompleted = {1} but "
                  "_currentSetMissionsCompleted = {2}",
                  mission.Model().Key(), expected, _currentSetMissionsCompleted);
    }
    OnMissionComplete.Raise();
    if (MissionsLeft() == 0) {
        EventMission::OnComplete.UnsubscribeAll(this);
        OnAllMissionsComplete.Raise();
    }
}

bool EventMissionsController::CanTakeReward() const {
    // Each test closes a gap: a load during a cooldown has no missions, and so none left; a
    // claimed set keeps its finished missions through the cooldown; and after the last claim there
    // is no cooldown, only an index past the end.
    return !_currentMissions.empty() && MissionsLeft() == 0 && !IsCooldownActive() && !AllMissionsSetsCompleted();
}

void EventMissionsController::TakeReward() {
    OpenedPack unseen;
    TakeReward(unseen);
}

void EventMissionsController::TakeReward(OpenedPack& opened) {
    opened = {};
    if (!CanTakeReward())
        return;
    // Opened before the payment and held to the end of the method, so that the payment, the new
    // index and the cooldown fall within it.
    SaveTransaction taking;
    const EventMissionsSetModel& set = *CurrentMissionsSet();
    opened = set.Pay(_context.RewardCurrency(), _context.CardsPacks());

    ++_currentMissionsSetIndex;
    // The last claim starts no cooldown, as no set follows it.
    if (!AllMissionsSetsCompleted()) {
        _nextMissionTime = Time::Real() + _context.Settings().CooldownDuration();
        PollCooldown();
    }
    _context.Persistence().SaveAsync();
    OnTakeReward.Raise(set, opened.controller ? &opened.cards : nullptr);
}

void EventMissionsController::PollCooldown() {
    _poll = Routines::Every(this, 1, [this] { CheckNextMissionCooldown(); });
}

void EventMissionsController::CheckNextMissionCooldown() {
    if (NextMissionTimeLeft() >= 0)
        return;
    _poll.Kill();
    // Before the event, so that its listeners find the new missions in place.
    InitMissionSet();
    OnCooldownEnd.Raise();
}

void EventMissionsController::TestNextMissionTime(int delay) {
    _nextMissionTime = Time::Real() + delay;
    _context.Persistence().Save();
}

}
