/*
 * Connects the flying elements to the rule system: one rule counts rewards taken, the other
 * shortens the wait between elements. Each rule reads its equation from data and creates a
 * controller that holds the running state.
 */
#include "framework/production/flying_elements/DynamicInteractiveElementRules.h"

#include "framework/production/flying_elements/DynamicInteractiveElement.h"

namespace com::Ostavel::HalcyraFramework::inline DynamicInteractiveElements {

void DynamicInteractiveElementTakeRewardCondition::Describe(Type<DynamicInteractiveElementTakeRewardCondition>& type) {
    type.Field("touchesNeededEquation", &DynamicInteractiveElementTakeRewardCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> DynamicInteractiveElementTakeRewardCondition::CreateController() const {
    return std::make_shared<DynamicInteractiveElementTakeRewardConditionController>(*this);
}

void DynamicInteractiveElementTakeRewardConditionController::Attach() {
    // The event is static, so rewards from every element count, whatever model sent it.
    Count(DynamicInteractiveElement::OnTakeReward);
}

void ImproveDynamicInteractiveElementsRateAction::Describe(Type<ImproveDynamicInteractiveElementsRateAction>& type) {
    type.Field("dynamicInteractiveElementsModule",
               &ImproveDynamicInteractiveElementsRateAction::_dynamicInteractiveElementsModule)
        .Field("improveFactorEquation", &ImproveDynamicInteractiveElementsRateAction::_improveFactorEquation);
}

std::shared_ptr<IActionController> ImproveDynamicInteractiveElementsRateAction::GetController() const {
    return std::make_shared<ImproveDynamicInteractiveElementsRateActionController>(*this);
}

bool ImproveDynamicInteractiveElementsRateActionController::Execute(Variables args) {
    DynamicInteractiveElementsModule* module = Action().GetModule();
    // Checked before Lower is called, so an execution that fails leaves _multiplier as it was.
    if (!IsReady(module))
        return false;
    // The waiting multiplier is multiplied by what is passed here, on top of all earlier
    // executions.
    module->Controller().ImproveWaitingMultiplier(_multiplier.Lower(Action().ImproveFactorEquation(), args));
    return true;
}

}
