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
    Settings().Setup(*this);
    _controller = std::make_unique<TimerActionRewardedController>(*this);
}

void TimerActionRewardedModule::RunInit(Callback callback) {
    _controller->Init();
    callback();
}

void TimerActionRewardedModule::Stop() {
    PersistentModule::Stop();
    if (_controller)
        _controller->Dispose();
}

}
