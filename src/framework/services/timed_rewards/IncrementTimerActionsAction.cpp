/*
 * Carries out an action that enlarges the reward pool of a timed reward module. The action holds
 * the authored values, and the controller it creates reads them when executed.
 */
#include "framework/services/timed_rewards/IncrementTimerActionsAction.h"

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {
namespace {

class IncrementTimerActionsActionController final : public ActionControllerOf<IncrementTimerActionsAction> {
public:
    using ActionControllerOf::ActionControllerOf;

    bool Execute(Variables) override {
        const TimerActionRewardedModule* module = Action().GetTimerActionRewardedModule();
        // A module that is not ready makes the action report failure, and its pool stays as it
        // was.
        if (!IsReady(module))
            return false;
        module->Controller().IncrementTotalRewards(Action().Increment());
        return true;
    }
};

}

void IncrementTimerActionsAction::Describe(Type<IncrementTimerActionsAction>& type) {
    type.Field("timerActionRewardedModule", &IncrementTimerActionsAction::_timerActionRewardedModule)
        .Field("increment", &IncrementTimerActionsAction::_increment);
}

std::shared_ptr<IActionController> IncrementTimerActionsAction::GetController() const {
    return std::make_shared<IncrementTimerActionsActionController>(*this);
}

}
