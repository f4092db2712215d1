/*
 * Runs one event mission by wrapping its completion condition. The condition's progress and
 * completion pass through here to the static events, and progress also requests a save.
 */
#include "game/state/special_event/missions/EventMission.h"

#include "engine/core/Math.h"
#include "game/state/special_event/missions/EventMissionsModule.h"

namespace com::Ostavel::Mirefold {

EventMission::EventMission(EventMissionsModule& context, EventMissionModel& model, int index,
                           const EventMissionData* saved)
    : _context(context), _model(model), _index(index) {
    const ICondition& condition = model.CompleteCondition();
    // A saved mission resumes with its stored target as well as its progress.
    _completeConditionController =
        saved ? condition.GetController(saved->CompleteValue, saved->Progress) : condition.GetController();

    // Started before subscribing, so a condition already met raises nothing here and is disposed
    // of at once.
    _completed = _completeConditionController->Start();
    if (_completed) {
        Stop();
        return;
    }
    _completeConditionController->OnProgress.Subscribe(this, &EventMission::Condition_OnProgress);
    _completeConditionController->OnComplete.Subscribe(this, &EventMission::Condition_OnComplete);
}

EventMissionData EventMission::GetData() const {
    return {_model.Key(), Saturate<std::uint32_t>(_completeConditionController->CompleteValue()),
            Saturate<std::uint32_t>(_completeConditionController->Progress())};
}

// Saved with what it counts, as a daily mission's count is.
void EventMission::Condition_OnProgress() {
    // Holds a reference to the mission, since a listener may drop the last other one during the
    // raise.
    const auto self = shared_from_this();
    _context.Persistence().WaitAndSaveAsync();
    OnProgress.Raise(*this);
}

void EventMission::Condition_OnComplete() {
    const auto self = shared_from_this();
    // Set before the raise, so listeners see the mission as completed; the condition is disposed
    // of only after they have run.
    _completed = true;
    OnComplete.Raise(*this);
    Stop();
}

}
