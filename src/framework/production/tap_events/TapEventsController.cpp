/*
 * Runs the cycle of tap events as a small state machine driven by OnUpdate. ChangeEvent picks an
 * event and starts the delay, Activate puts it on offer, and StartTapEvent turns the offer into a
 * play. A missed offer or a finished play leads back to ChangeEvent. One countdown, _timeLeft,
 * serves all three timed states, so each transition sets it anew.
 */
#include "framework/production/tap_events/TapEventsController.h"

#include "framework/production/tap_events/TapEventsModule.h"

namespace com::Ostavel::HalcyraFramework::inline TapEvents {

// The models are shared assets that outlive a load, so each is reset before its saved figures are
// applied. One without a saved entry stays at zero.
TapEventsController::TapEventsController(TapEventsModule& context) : _context(context) {
    const TapEventsSaveData& saved = context.Persistence().Data();
    for (TapEventModel* model : context.Settings().TapEvents()) {
        model->Init();
        if (const TapEventData* data = saved.GetTapEventDataByKey(model->Key())) {
            model->SetRecord(data->record);
            model->SetPlayed(data->played);
        }
    }
}

void TapEventsController::Init() {
    _events.Arm(_context.Settings().TapEvents());
    // An event set through InitializeEvent before this call is kept.
    if (!_currentEvent)
        ChangeEvent(true);
    UpdateManager::Instance()->Add(this);
}

void TapEventsController::Dispose() {
    UpdateManager::Remove(this);
    _events.Dispose();
    OnEventActive.Clear();
    OnEventTimeout.Clear();
    OnTimeLeftChange.Clear();
}

void TapEventsController::OnUpdate() {
    if (_state == EState::Idle)
        return;
    // Waiting goes on while the game is in the background; the play does not.
    SetTimeLeft(_timeLeft - (_state == EState::Playing ? Time::Delta() : UpdateManager::Instance()->RealDeltaTime()));
    if (_timeLeft > 0)
        return;

    // An offer that may not change yet stays Active with no time left, and comes through here on
    // each update until it is played or released.
    if (_state == EState::Delaying)
        Activate();
    else if (_state == EState::Playing)
        EndTapEvent();
    else if (_canChangeEvent)
        TimeOut();
    else
        _isChangeDeferred = true;
}

void TapEventsController::StartTapEvent() {
    if (!_currentEvent)
        return;
    // An offer that ran out while the player was looking at it must not time out in the middle of the play.
    _isChangeDeferred = false;
    SetTimeLeft(_currentEvent->Model().EventDuration());
    _state = EState::Playing;
    _currentEvent->StartEvent();
}

// An index outside the settings' list makes at() throw, before the current event is replaced.
void TapEventsController::InitializeEvent(int index) {
    _isChangeDeferred = false;
    _currentEvent = std::make_shared<TapEvent>(*_context.Settings().TapEvents().at(index), _context);
    Activate();
}

void TapEventsController::SetCanChangeEvent(bool canChange) {
    // Only the step from false to true releases a deferred timeout; setting true again does
    // nothing.
    if (!std::exchange(_canChangeEvent, canChange) && canChange && _isChangeDeferred)
        TimeOut();
}

void TapEventsController::ChangeEvent(bool first) {
    _isChangeDeferred = false;
    TapEventModel* model = _events.Pick(&TapEventModel::Chance);
    // With nothing to pick, the previous event stays current and the state stays Idle, in which
    // OnUpdate does nothing.
    if (!model)
        return;
    _currentEvent = std::make_shared<TapEvent>(*model, _context);
    SetTimeLeft(first ? model->FirstEventWaitDuration() : model->WaitDuration());
    _state = EState::Delaying;
}

void TapEventsController::Activate() {
    // The local copy keeps the event alive if a listener replaces _currentEvent during the call.
    // TimeOut and EndTapEvent do the same.
    const auto offered = _currentEvent;
    // The tap value is fixed before listeners hear of the offer, so they can already show it.
    offered->ActivateEvent();
    SetTimeLeft(_context.Settings().Timeout());
    _state = EState::Active;
    OnEventActive.Raise(*offered);
}

void TapEventsController::TimeOut() {
    const auto missed = _currentEvent;
    _state = EState::Idle;
    OnEventTimeout.Raise(*missed);
    ChangeEvent(false);
}

void TapEventsController::EndTapEvent() {
    const auto played = _currentEvent;
    played->EndEvent();
    _state = EState::Idle;
    ChangeEvent(false);
}

void TapEventsController::SetTimeLeft(float seconds) {
    seconds = std::max(0.0f, seconds);
    // A step past the end, such as 0.01 less 0.02, is stored as 0. Further updates at 0 then raise
    // nothing.
    if (std::exchange(_timeLeft, seconds) != seconds)
        OnTimeLeftChange.Raise();
}

}
