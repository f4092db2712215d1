/*
 * Declares a condition fed by the elements' reward event and an action that speeds up their
 * module. Each rule object holds the configured data, and its controller holds the progress, so
 * several controllers can run from one rule without sharing state.
 */
#pragma once

#include "framework/core/rules/IAction.h"
#include "framework/core/rules/RunningMultiplier.h"
#include "framework/core/rules/conditions/CountingCondition.h"
#include "framework/production/flying_elements/DynamicInteractiveElementsModule.h"

namespace com::Ostavel::HalcyraFramework::inline DynamicInteractiveElements {

/// A number of flying prizes is caught.
class DynamicInteractiveElementTakeRewardCondition : public CountingCondition {
public:
    static void Describe(Type<DynamicInteractiveElementTakeRewardCondition>& type);

private:
    // Called through the counting base, which knows nothing of the event that is counted.
    std::shared_ptr<CountingConditionController> CreateController() const override;
};

class DynamicInteractiveElementTakeRewardConditionController
    : public CountingControllerOf<DynamicInteractiveElementTakeRewardCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override { return "Condition_DynamicInteractiveElementTouch_Description"; }

private:
    void Attach() override;
};

/// Shortens the wait between flying prizes. The factors of all its executions must add up to less than 1.
class ImproveDynamicInteractiveElementsRateAction : public IAction {
public:
    static void Describe(Type<ImproveDynamicInteractiveElementsRateAction>& type);
    // Returns a new controller at each call, and its multiplier starts afresh.
    std::shared_ptr<IActionController> GetController() const override;

    DynamicInteractiveElementsModule* GetModule() const { return _dynamicInteractiveElementsModule; }
    // Dereferenced without a check, so the equation must have been read before this is called.
    const IEquation& ImproveFactorEquation() const { return *_improveFactorEquation; }

private:
    DynamicInteractiveElementsModule* _dynamicInteractiveElementsModule = nullptr;
    std::shared_ptr<IEquation> _improveFactorEquation;
};

class ImproveDynamicInteractiveElementsRateActionController
    : public ActionControllerOf<ImproveDynamicInteractiveElementsRateAction> {
public:
    using ActionControllerOf::ActionControllerOf;

    // Returns false, with nothing changed, while the module is not ready.
    bool Execute(Variables args) override;
    float CurrentMultiplier() const { return _multiplier.Current(); }
    // Evaluates the equation for a level without touching the running multiplier.
    double GetImproveFactor(int level) const { return Action().ImproveFactorEquation().Calc(level); }

private:
    RunningMultiplier<float> _multiplier;
};

}
