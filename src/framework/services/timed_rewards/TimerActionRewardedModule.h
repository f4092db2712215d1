#pragma once

#include "framework/core/persistence/ControlledModule.h"
#include "framework/services/timed_rewards/TimerActionRewardedController.h"

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {

struct TimerActionRewardedSaveData {
    int rewardsLeft = -1;
    /// When the refill timer ends; 0 when nothing was ever saved.
    double refreshTimestamp = 0;
    double actionCompleteValue = 0;
    double actionProgress = 0;

    auto Fields() { return std::tie(rewardsLeft, refreshTimestamp, actionCompleteValue, actionProgress); }
    void Fill(const TimerActionRewardedModule& module);
};

using TimerActionRewardedPersistenceManager =
    PersistenceManager<TimerActionRewardedModule, TimerActionRewardedSaveData>;

/// One limited reward that refills with time: the wheel's spins, the boost videos, the free gems.
class TimerActionRewardedModule final
    : public ControlledModule<TimerActionRewardedSettings, TimerActionRewardedPersistenceManager,
                              TimerActionRewardedController> {
private:
    void Restore() override;
};

}
