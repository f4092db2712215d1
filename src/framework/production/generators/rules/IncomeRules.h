/*
 * Holds the rules that depend on income, built on a shared template that reads the income and
 * exposes its change event for any rule family. The condition and the dynamic value add their own
 * equation or goal, and their controllers react to that event. Reading the income works at any
 * time, while subscribing needs an initialized module.
 */
#pragma once

#include "framework/core/rules/IDynamicValue.h"
#include "framework/core/rules/conditions/CountingCondition.h"
#include "framework/production/generators/rules/GeneratorsRule.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

/// A rule that follows the tower's income per second, with or without boosts.
template <class Family>
class IncomeRule : public GeneratorsRule<Family> {
public:
    /// 0 until the module is set up.
    double Income() const {
        const GeneratorsModule* module = this->GetGeneratorsModule();
        return module && module->IsSetup() ? module->Controller().GetTotalPowerPerSecond(_discardTemporaryBoost) : 0;
    }
    // Unlike Income, this goes through the module without testing it. Call it only once the module
    // is initialized, as both controllers do inside WhenInitialized.
    Event<>& OnIncomeChange() const { return this->GetGeneratorsModule()->Controller().OnTotalPowerPerSecondChange; }

protected:
    // Handed to the income query on each read, so the condition and the dynamic value can each
    // choose their own setting.
    bool _discardTemporaryBoost = false;
};

/// The income reaches a value.
class IncomePerSecondCondition final : public IncomeRule<CountingCondition> {
public:
    static void Describe(Type<IncomePerSecondCondition>& type);

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;
};

class IncomePerSecondConditionController final : public CountingControllerOf<IncomePerSecondCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

private:
    // Starts from the income of the moment, or from 0 while the module is not set up.
    double InitialProgress() override { return Condition().Income(); }
    void Attach() override;
};

/// The income, put through an equation.
class IncomePerSecondDynamicValue final : public IncomeRule<IDynamicValue> {
public:
    static void Describe(Type<IncomePerSecondDynamicValue>& type);

    std::shared_ptr<IDynamicValueController> GetController() const override;
    // Before setup the equation is given 0, so the result is whatever it yields for 0. The
    // equation must be set, since it is used without a test.
    double Calc() const { return _valueEquation->Calc(Income()); }

private:
    std::shared_ptr<IEquation> _valueEquation;
};

class IncomePerSecondDynamicValueController final : public IDynamicValueController {
public:
    explicit IncomePerSecondDynamicValueController(const IncomePerSecondDynamicValue& dynamicValue);

    double Value() const override { return _value; }

private:
    void Refresh();

    std::shared_ptr<const IncomePerSecondDynamicValue> _dynamicValue;
    // The last calculated result. Refresh compares against it to find out whether, and by how
    // much, the value moved.
    double _value;
};

}
