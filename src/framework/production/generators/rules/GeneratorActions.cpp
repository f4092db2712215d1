/*
 * Applies rule actions to the generators. Execute finds the module, stops with false if it is not
 * ready, and otherwise hands it to the action's Apply. The improvements also get a running total,
 * which lives in their controller and not in the const action, so two controllers of one action
 * add up separately.
 */
#include "framework/production/generators/rules/GeneratorActions.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

std::shared_ptr<IActionController> GeneratorsAction::GetController() const {
    return std::make_shared<GeneratorsActionController>(*this);
}

bool GeneratorsActionController::Execute(Variables) {
    GeneratorsModule* module = Action().GetGeneratorsModule();
    if (!IsReady(module))
        return false;
    Action().Apply(*module);
    return true;
}

void OfflineTimeIncrementAction::Describe(Type<OfflineTimeIncrementAction>& type) {
    type.Extends<GeneratorsRule>().Field("increment", &OfflineTimeIncrementAction::_increment);
}

// Adds seconds: an increment of 3600 lifts a maximum of 86400 to 90000.
void OfflineTimeIncrementAction::Apply(GeneratorsModule& module) const {
    module.Offline().ImproveOfflineTime(static_cast<float>(_increment));
}

// The equation and the temporary flag are protected members of the template base, so C++ lets
// their member pointers be formed here only through this class.
void ImproveGeneratorsIncomeAction::Describe(Type<ImproveGeneratorsIncomeAction>& type) {
    type.Extends<GeneratorsRule>()
        .Field("multiplierEquation", &ImproveGeneratorsIncomeAction::_equation)
        .Field("isTemporary", &ImproveGeneratorsIncomeAction::_isTemporary);
}

void ImproveGeneratorsIncomeAction::Apply(GeneratorsModule& module, RunningMultiplier<double>& total,
                                          Variables args) const {
    module.Controller().AddGlobalPowerMultiplier(total.Raise(*_equation, args), _isTemporary);
}

void ImproveGeneratorsRateAction::Describe(Type<ImproveGeneratorsRateAction>& type) {
    type.Extends<GeneratorsRule>()
        .Field("improveFactorEquation", &ImproveGeneratorsRateAction::_equation)
        .Field("isTemporary", &ImproveGeneratorsRateAction::_isTemporary);
}

// Lower, not Raise: the factor multiplies the cycle time, so below 1 is faster.
void ImproveGeneratorsRateAction::Apply(GeneratorsModule& module, RunningMultiplier<float>& total,
                                        Variables args) const {
    module.Controller().AddGlobalRateMultiplier(total.Lower(*_equation, args), _isTemporary);
}

void ImproveGeneratorsUpgradeCostAction::Describe(Type<ImproveGeneratorsUpgradeCostAction>& type) {
    type.Extends<GeneratorsRule>()
        .Field("improveFactorEquation", &ImproveGeneratorsUpgradeCostAction::_equation)
        .Field("isTemporary", &ImproveGeneratorsUpgradeCostAction::_isTemporary);
}

// Same direction as the rate, since a smaller factor means a lower price.
void ImproveGeneratorsUpgradeCostAction::Apply(GeneratorsModule& module, RunningMultiplier<float>& total,
                                               Variables args) const {
    module.Controller().AddGlobalUpgradeCostMultiplier(total.Lower(*_equation, args), _isTemporary);
}

// There is no isTemporary field here, and Apply passes no such flag on.
void ImproveOfflineRewardAction::Describe(Type<ImproveOfflineRewardAction>& type) {
    type.Extends<GeneratorsRule>().Field("multiplierEquation", &ImproveOfflineRewardAction::_equation);
}

// The result multiplies what the offline controller already has: 1.5 turns a multiplier of 2 into
// 3.
void ImproveOfflineRewardAction::Apply(GeneratorsModule& module, RunningMultiplier<float>& total,
                                       Variables args) const {
    module.Offline().ImproveOfflineRewardMultiplier(total.Raise(*_equation, args));
}

}
