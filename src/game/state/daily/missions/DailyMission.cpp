/*
 * Runs one mission from its deal or restore to its end. The condition controller counts the
 * progress and raises events, which Advance and Complete pass on as the mission's own static
 * events; Advance also asks the day to save. Generate or Restore must come first, because the
 * later steps use the controller that they create.
 */
#include "game/state/daily/missions/DailyMission.h"

#include "game/state/daily/missions/DailyMissionsController.h"

namespace com::Ostavel::Mirefold {

DailyMission::DailyMission(DailyMissionsController& day, DailyMissionModel& model) : _day(&day), _model(&model) {}

DailyMissionData DailyMission::ToData() const {
    return {_model->Key(), Saturate<std::uint32_t>(_completeConditionController->CompleteValue()),
            Saturate<std::uint32_t>(_completeConditionController->Progress()), _cycled};
}

void DailyMission::Cycle() {
    // The day still lists this mission, so its present kind is ruled out along with those of the
    // others.
    DailyMissionModel* next = _day && !_completed ? _day->PickRandomMission() : nullptr;
    if (!next)
        return;
    _completeConditionController->Dispose();
    _cycled = true;
    // The disposed controller is still held at this point, so its target can be read before
    // Generate replaces it.
    Generate(std::exchange(_model, next), _completeConditionController->CompleteValue());
    if (_day)
        _day->Save();
    OnCycle.Raise(*this);
}

void DailyMission::Restore(const DailyMissionData& data) {
    _cycled = data.cycled;
    // Completion is not saved but worked out: 5 of 5 is complete and stays unstarted, 4 of 5
    // starts again.
    _completed = data.completeValue <= data.progress;
    _completeConditionController = _model->CompleteCondition().GetController(data.completeValue, data.progress);
    if (!_completed)
        Start();
}

void DailyMission::End() {
    _day = nullptr;
    _completeConditionController->Dispose();
}

void DailyMission::Generate(DailyMissionModel* replaced, double replacedValue) {
    _completeConditionController = _model->CompleteCondition().GetController();
    Start();
    OnGenerate.Raise(*this, replaced, replacedValue);
}

void DailyMission::Start() {
    _completeConditionController->OnProgress.Subscribe(this, &DailyMission::Advance);
    _completeConditionController->OnComplete.Subscribe(this, &DailyMission::Complete);
    if (_completeConditionController->Start())
        Complete();
}

void DailyMission::Advance() {
    const auto self = shared_from_this();
    if (_day)
        _day->Save();
    OnProgress.Raise(*this);
}

void DailyMission::Complete() {
    // Keeps the mission alive to the last line, should a handler release the other pointers to it.
    const auto self = shared_from_this();
    if (!std::exchange(_completed, true))
        OnComplete.Raise(*this);
    _completeConditionController->Dispose();
}

}
