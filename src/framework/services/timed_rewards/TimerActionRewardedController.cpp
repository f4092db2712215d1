/*
 * Rations a reward through a pool that a timer refills and an action, a condition whose progress
 * tells when a reward can be taken. Init starts both afresh or resumes them from a save. Taking a
 * reward spends from the pool and then restarts the action or carries its surplus over. When the
 * timer ends, Refill tops up the pool and decides whether the timer runs again.
 */
#include "framework/services/timed_rewards/TimerActionRewardedController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/core/modules/ModulesManager.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {

using enum TimerActionRewardedSettings::ERestartTimerMode;

TimerActionRewardedController::TimerActionRewardedController(TimerActionRewardedModule& context)
    : _context(context), _settings(context.Settings()), _timer(_settings.RefreshTimer()),
      _totalRewards(_settings.MaxRewards()) {}

void TimerActionRewardedController::Init() {
    // Taken as a copy, because a save made while resuming may rewrite the data that is still being
    // read.
    const TimerActionRewardedSaveData saved = _context.Persistence().Data();
    _timer->OnTimeEnd.Subscribe(this, &TimerActionRewardedController::Refill);
    if (saved.refreshTimestamp != 0)
        return Resume(saved);
    _rewardsLeft = _totalRewards;
    _timer->Start();
    BeginAction();
}

void TimerActionRewardedController::Dispose() {
    _timer->OnTimeEnd.UnsubscribeAll(this);
    _timer->Stop();
    if (_actionConditionController)
        _actionConditionController->Dispose();
    OnTimerRefresh.Clear();
    OnTakeReward.Clear();
}

std::shared_ptr<IRewardController> TimerActionRewardedController::TakeReward(bool isFree, float multiplier) {
    SaveTransaction taking;
    // A free reward leaves the pool alone, but still uses up the action's progress below.
    if (!isFree)
        --_rewardsLeft;
    const auto reward = _settings.Reward()->GetController();
    reward->Take(multiplier);
    if (_settings.RestartTimerMode() == WhenCanAddActions)
        StartTimer();

    // The surplus goes into a new controller: with a complete value of 10 and progress 25, the
    // next action begins at 15. The local pointer keeps the old controller alive while Attach
    // replaces it.
    if (const auto action = _actionConditionController; action && _settings.AccumulateActionProgress())
        ResumeAction(action->CompleteValue(), action->Progress() - action->CompleteValue());
    else
        RestartAction();

    _context.Persistence().SaveAsync();
    OnTakeReward.Raise(*reward);
    return reward;
}

void TimerActionRewardedController::IncrementTotalRewards(int increment) {
    _totalRewards = SaturatingAdd(_totalRewards, increment);
    // The total starts from the settings in each run, while the rewards left come from the save
    // and already include earlier increments. With a maximum of 5, an increment of 2 and 7 left,
    // loading lifts the total back to 7 and must not make the 7 a 9.
    if (!_context.GetModulesManager()->IsLoaded())
        return;
    _rewardsLeft = SaturatingAdd(_rewardsLeft, increment);
    // More rewards left can raise the cap on gathered progress, so it is worked out again from the
    // action's own figure.
    if (_actionConditionController && SetActionProgress(_actionConditionController->Progress()))
        OnActionProgress.Raise();
    _context.Persistence().SaveAsync();
}

void TimerActionRewardedController::StartTimer() {
    // A running timer is left alone, so taking another reward does not push the next refill back.
    if (!_timer->IsRunning())
        _timer->Start();
}

double TimerActionRewardedController::ActionCompleteValue() const {
    return _actionConditionController ? _actionConditionController->CompleteValue() : 1;
}

// The timer is set before the action starts, since an action may save from inside its start.
void TimerActionRewardedController::Resume(const TimerActionRewardedSaveData& saved) {
    const double refreshTime = TimeHelper::TimestampToRealTime(saved.refreshTimestamp);
    const bool hasRefilled = refreshTime <= Time::Real();
    _rewardsLeft = saved.rewardsLeft;
    if (hasRefilled)
        RefillForTimeAway(refreshTime);
    else
        _timer->Start(refreshTime);

    if (hasRefilled && _settings.RefreshActionProgress())
        BeginAction();
    else
        ResumeAction(saved.actionCompleteValue, saved.actionProgress);
    _context.Persistence().SaveAsync();
}

void TimerActionRewardedController::RefillForTimeAway(double refreshTime) {
    if (_settings.RefreshAllRewards()) {
        _timer->Start(refreshTime);
        _rewardsLeft = _totalRewards;
    } else if (_rewardsLeft < _totalRewards) {
        // Start returns the periods that have passed. With 2 of 5 left, 2 periods give 4, and 9
        // periods give 11, cut to 5. The sum is a double, so a long absence cannot overflow an
        // int.
        const double periods = _timer->Start(refreshTime);
        _rewardsLeft = Saturate<int>(std::min<double>(_rewardsLeft + periods, _totalRewards));
    } else if (_settings.RestartTimerMode() == Always) {
        _timer->Start(refreshTime);
    }
}

void TimerActionRewardedController::Refill() {
    if (_settings.RefreshAllRewards())
        _rewardsLeft = _totalRewards;
    else if (_rewardsLeft < _totalRewards)
        ++_rewardsLeft;
    if (_settings.RefreshActionProgress())
        RestartAction();
    OnTimerRefresh.Raise();
    // Asked after the refill: in WhenCanAddActions, going from 4 to 5 of 5 leaves the timer
    // stopped.
    if (IsTimerWanted())
        _timer->Start();
    _context.Persistence().SaveAsync();
}

bool TimerActionRewardedController::IsTimerWanted() const {
    const auto mode = _settings.RestartTimerMode();
    return mode == Always || (mode == WhenCanAddActions && _rewardsLeft < _totalRewards);
}

void TimerActionRewardedController::BeginAction() {
    const ICondition* condition = _settings.ActionCondition();
    Attach(condition ? condition->GetController() : nullptr);
}

void TimerActionRewardedController::ResumeAction(double completeValue, double progress) {
    const ICondition* condition = _settings.ActionCondition();
    Attach(condition ? condition->GetController(completeValue, progress) : nullptr);
}

void TimerActionRewardedController::RestartAction() {
    if (!_actionConditionController)
        return BeginAction();
    // The same controller is used again, so its subscriptions stay in place and only its run
    // starts over.
    _actionConditionController->Stop();
    _actionConditionController->Reset();
    StartAction();
}

void TimerActionRewardedController::Attach(std::shared_ptr<IConditionController> action) {
    if (const auto previous = std::exchange(_actionConditionController, action))
        previous->Dispose();
    // Without a condition the action counts as complete, with progress 1 to match
    // ActionCompleteValue.
    if (!action) {
        _actionProgress = 1;
        _actionComplete = true;
        return;
    }
    // Subscribed before the start, because a restored action can complete inside it.
    action->OnProgress.Subscribe(this, &TimerActionRewardedController::Action_OnProgress);
    action->OnComplete.Subscribe(this, &TimerActionRewardedController::Action_OnComplete);
    StartAction();
}

void TimerActionRewardedController::StartAction() {
    // The return value is written after any completion raised inside Start, so it has the last
    // word.
    _actionComplete = _actionConditionController->Start();
    SetActionProgress(_actionConditionController->Progress());
}

// Caps the progress and tells whether it changed. For a complete value of 10 and progress 25, it
// gives 10 without accumulation, 25 with it, and 20 when refills also reset progress and 2 rewards
// are left.
bool TimerActionRewardedController::SetActionProgress(double progress) {
    if (const double one = ActionCompleteValue(); progress > one) {
        if (!_settings.AccumulateActionProgress())
            progress = one;
        else if (_settings.RefreshActionProgress())
            progress = std::min(progress, one * _rewardsLeft);
    }
    return std::exchange(_actionProgress, progress) != progress;
}

void TimerActionRewardedController::Action_OnProgress() {
    if (!SetActionProgress(_actionConditionController->Progress()))
        return;
    _context.Persistence().Save();
    OnActionProgress.Raise();
}

void TimerActionRewardedController::Action_OnComplete() {
    _actionComplete = true;
    // A restored action completes inside its start, before its progress has been taken over.
    SetActionProgress(_actionConditionController->Progress());
    // With accumulation the action runs on past completion, to gather the surplus that TakeReward
    // carries over.
    if (!_settings.AccumulateActionProgress())
        _actionConditionController->Stop();
    _context.Persistence().Save();
    OnCanTakeReward.Raise();
}

}
