#pragma once

#include "framework/services/timed_rewards/TimerActionRewardedSettings.h"

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {

struct TimerActionRewardedSaveData;

/// A pool of rewards that a timer refills. Where the settings name an action, it must be done before each take.
class TimerActionRewardedController final : public Tracked {
public:
    explicit TimerActionRewardedController(TimerActionRewardedModule& context);

    void Init();
    void Dispose();

    // The pool.
    int TotalRewards() const { return _totalRewards; }
    int RewardsLeft() const { return _rewardsLeft; }
    bool CanTakeReward() const { return _actionComplete && _rewardsLeft > 0; }
    /// Does not check the pool: ask `CanTakeReward` first.
    std::shared_ptr<IRewardController> TakeReward(bool isFree = false, float multiplier = 1);
    /// Is not saved. While the scene loads it only widens the pool; afterwards it also fills the new places.
    void IncrementTotalRewards(int increment);

    /// When the next refill comes, on the real-time clock.
    double RefreshTime() const { return _timer->EndTime(); }
    /// Does nothing while the timer runs.
    void StartTimer();

    // The action. Without one, both are 1.
    double ActionProgress() const { return _actionProgress; }
    double ActionCompleteValue() const;

    Event<> OnTimerRefresh;
    Event<> OnActionProgress;
    /// The action has been completed; the pool may still be empty.
    Event<> OnCanTakeReward;
    Event<IRewardController&> OnTakeReward;

private:
    void Resume(const TimerActionRewardedSaveData& saved);
    void RefillForTimeAway(double refreshTime);
    void Refill();
    bool IsTimerWanted() const;

    // Each of these replaces or restarts the running action, and does without one when there is no condition.
    void BeginAction();
    void ResumeAction(double completeValue, double progress);
    void RestartAction();
    void Attach(std::shared_ptr<IConditionController> action);
    void StartAction();

    bool SetActionProgress(double progress);
    void Action_OnProgress();
    void Action_OnComplete();

    TimerActionRewardedModule& _context;
    const TimerActionRewardedSettings& _settings;
    std::shared_ptr<Timer> _timer;
    int _totalRewards;
    int _rewardsLeft = 0;
    double _actionProgress = 0;
    bool _actionComplete = false;
    std::shared_ptr<IConditionController> _actionConditionController;
};

}
