/*
 * Declares an action that pairs a timed reward module with the number of rewards to add to it.
 */
#pragma once

#include "framework/core/rules/IAction.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {

/// Widens a timed reward's pool.
class IncrementTimerActionsAction final : public IAction {
public:
    static void Describe(Type<IncrementTimerActionsAction>& type);

    TimerActionRewardedModule* GetTimerActionRewardedModule() const { return _timerActionRewardedModule; }
    int Increment() const { return _increment; }

    std::shared_ptr<IActionController> GetController() const override;

private:
    TimerActionRewardedModule* _timerActionRewardedModule = nullptr;
    // Added to the pool as it stands, so the default of 0 leaves the size unchanged.
    int _increment = 0;
};

}
