/*
 * Connects two rules to a module's total power per second: a condition whose progress is the
 * income itself, and a dynamic value that puts the income through an equation. Both controllers
 * subscribe only after the module is initialized, and both read the income anew on each change
 * event.
 */
#include "framework/production/generators/rules/IncomeRules.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

void IncomePerSecondCondition::Describe(Type<IncomePerSecondCondition>& type) {
    type.Extends<GeneratorsRule>()
        .Field("incomePerSecondEquation", &IncomePerSecondCondition::_neededEquation)
        .Field("discardTemporaryBoost", &IncomePerSecondCondition::_discardTemporaryBoost);
}

std::shared_ptr<CountingConditionController> IncomePerSecondCondition::CreateController() const {
    return std::make_shared<IncomePerSecondConditionController>(*this);
}

void IncomePerSecondConditionController::Attach() {
    // The event carries no amount, so the handler reads the income again and sets the progress
    // instead of adding to it.
    WhenInitialized(Condition().GetGeneratorsModule(),
                    [this] { Watch(Condition().OnIncomeChange(), [this] { SetProgress(Condition().Income()); }); });
}

void IncomePerSecondDynamicValue::Describe(Type<IncomePerSecondDynamicValue>& type) {
    type.Extends<GeneratorsRule>()
        .Field("valueEquation", &IncomePerSecondDynamicValue::_valueEquation)
        .Field("discardTemporaryBoost", &IncomePerSecondDynamicValue::_discardTemporaryBoost);
}

std::shared_ptr<IDynamicValueController> IncomePerSecondDynamicValue::GetController() const {
    return std::make_shared<IncomePerSecondDynamicValueController>(*this);
}

IncomePerSecondDynamicValueController::IncomePerSecondDynamicValueController(
    const IncomePerSecondDynamicValue& dynamicValue)
    : _dynamicValue(Share(dynamicValue)), _value(dynamicValue.Calc()) {
    // The value calculated above rests on an income of 0 if the module was not set up yet. The
    // Refresh after subscribing corrects that and reports the difference.
    WhenInitialized(dynamicValue.GetGeneratorsModule(), [this] {
        Watch(_dynamicValue->OnIncomeChange(), [this] { Refresh(); });
        Refresh();
    });
}

void IncomePerSecondDynamicValueController::Refresh() {
    const double previous = std::exchange(_value, _dynamicValue->Calc());
    // Listeners get the change, not the new value: going from 100 to 130 raises 30, and falling
    // from 130 to 90 raises -40. An unchanged result raises nothing.
    if (_value != previous)
        OnValueChange.Raise(_value - previous);
}

}
