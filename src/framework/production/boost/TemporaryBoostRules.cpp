/*
 * Carries out the three boost rules that content can name: a reward that adds boost time, an
 * action that raises the multiplier and a condition that counts additions of time. Each rule
 * object holds the authored values and makes a controller, which reaches the boost through the
 * rule's module. Reward and condition meet at the boost controller, where time that the reward
 * adds raises the event that the condition counts.
 */
#include "framework/production/boost/TemporaryBoostRules.h"

namespace com::Ostavel::HalcyraFramework::inline TemporaryBoosts {
namespace {

class TemporaryBoostPowerIncrementActionController : public ActionControllerOf<TemporaryBoostPowerIncrementAction> {
public:
    using ActionControllerOf::ActionControllerOf;

    // Returns false, with the multiplier untouched, while the module is not ready.
    bool Execute(Variables) override {
        TemporaryBoostModule* module = Action().GetTemporaryBoostModule();
        if (!IsReady(module))
            return false;
        module->Controller().IncrementPowerMultiplier(Action().Increment());
        return true;
    }
};

}

void TemporaryBoostReward::Describe(Type<TemporaryBoostReward>& type) {
    type.Field("temporaryBoostModule", &TemporaryBoostReward::_temporaryBoostModule)
        .Field("duration", &TemporaryBoostReward::_duration);
}

std::shared_ptr<IRewardController> TemporaryBoostReward::GetController() const {
    return std::make_shared<TemporaryBoostRewardController>(*this);
}

// The multiplier scales the time, not the boost's strength: a duration of 60 given with 2 adds 120
// seconds. Without a module nothing is given.
void TemporaryBoostRewardController::Give(float multiplier) {
    if (TemporaryBoostModule* module = Reward().GetTemporaryBoostModule(); Require(module, "module"))
        module->Controller().AddActiveBoost(Reward().Duration() * multiplier);
}

void TemporaryBoostPowerIncrementAction::Describe(Type<TemporaryBoostPowerIncrementAction>& type) {
    type.Field("temporaryBoostModule", &TemporaryBoostPowerIncrementAction::_temporaryBoostModule)
        .Field("increment", &TemporaryBoostPowerIncrementAction::_increment);
}

std::shared_ptr<IActionController> TemporaryBoostPowerIncrementAction::GetController() const {
    return std::make_shared<TemporaryBoostPowerIncrementActionController>(*this);
}

// The needed count is a field of the base class; only its name in content is this rule's own.
void ActivateTemporaryBoostsCondition::Describe(Type<ActivateTemporaryBoostsCondition>& type) {
    type.Field("temporaryBoostModule", &ActivateTemporaryBoostsCondition::_temporaryBoostModule)
        .Field("temporaryBoostsNeededEquation", &ActivateTemporaryBoostsCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> ActivateTemporaryBoostsCondition::CreateController() const {
    return std::make_shared<ActivateTemporaryBoostsConditionController>(*this);
}

// Listens to additions rather than to OnActiveBoostChange, which stays silent when a running boost
// is extended.
void ActivateTemporaryBoostsConditionController::Attach() {
    if (TemporaryBoostModule* module = Condition().GetTemporaryBoostModule(); Require(module, "module"))
        Count(module->Controller().OnActiveBoostAdded);
}

}
