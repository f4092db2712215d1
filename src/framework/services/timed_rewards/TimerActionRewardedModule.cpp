/*
 * Copies the controller's live state into the save data, and applies the remote settings before
 * the base class restores the module.
 */
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"

#include "framework/core/time/TimeHelper.h"

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {

void TimerActionRewardedSaveData::Fill(const TimerActionRewardedModule& module) {
    const TimerActionRewardedController& controller = module.Controller();
    rewardsLeft = controller.RewardsLeft();
    refreshTimestamp = TimeHelper::RealTimeToTimestamp(controller.RefreshTime());
    actionCompleteValue = controller.ActionCompleteValue();
    actionProgress = controller.ActionProgress();
}

void TimerActionRewardedModule::Restore() {
    // Must come first, so that whatever the base class reads from the settings already includes
    // the remote values.
    Settings().Setup(*this);
    ControlledModule::Restore();
}

}
