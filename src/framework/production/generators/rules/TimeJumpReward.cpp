/*
 * Pays the income of a stretch of time at once: GetReward previews the amount, and Give makes the
 * jump and remembers what it paid. Both need a module that is set up.
 */
#include "framework/production/generators/rules/TimeJumpReward.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

void TimeJumpReward::Describe(Type<TimeJumpReward>& type) {
    type.Extends<GeneratorsRule>().Field("time", &TimeJumpReward::_time);
}

std::shared_ptr<IRewardController> TimeJumpReward::GetController() const {
    return std::make_shared<TimeJumpRewardController>(*this);
}

double TimeJumpReward::GetReward() const {
    const bool isRunning = _generatorsModule && _generatorsModule->IsSetup();
    // The preview is for the plain time, without the multiplier that Give applies.
    return isRunning ? _generatorsModule->Controller().GetTimeJumpPower(static_cast<float>(_time)) : 0;
}

void TimeJumpRewardController::Give(float multiplier) {
    GeneratorsModule* module = Reward().GetGeneratorsModule();
    // The multiplier stretches the time, not the payout: 60 seconds at 2 is a jump of 120 seconds.
    // Without a running module the previous reward value stays.
    if (Require(module && module->IsSetup() ? module : nullptr, "running module"))
        _rewardValue = module->Controller().TimeJump(static_cast<float>(Reward().GetTime()) * multiplier);
}

}
