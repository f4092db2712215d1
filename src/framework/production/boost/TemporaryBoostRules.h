/*
 * Declares the rules through which content gives, strengthens and counts temporary boosts. Each
 * rule is plain data filled in through Describe, while a separate controller does the work and
 * reads the rule for its module and amounts. The reward and the action hand out their controller
 * through GetController; the condition overrides CreateController instead and leaves the rest to
 * its counting base.
 */
#pragma once

#include "framework/core/rules/IAction.h"
#include "framework/core/rules/IReward.h"
#include "framework/core/rules/conditions/CountingCondition.h"
#include "framework/production/boost/TemporaryBoostModule.h"

namespace com::Ostavel::HalcyraFramework::inline TemporaryBoosts {

/// Seconds of boost.
class TemporaryBoostReward : public IReward {
public:
    static void Describe(Type<TemporaryBoostReward>& type);
    // Makes a new controller on each call, so two callers do not share one.
    std::shared_ptr<IRewardController> GetController() const override;

    TemporaryBoostModule* GetTemporaryBoostModule() const { return _temporaryBoostModule; }
    float Duration() const { return _duration; }

private:
    // Null until content fills it in; Give tests it before use.
    TemporaryBoostModule* _temporaryBoostModule = nullptr;
    // Seconds, before Give applies its multiplier.
    float _duration = 0;
};

class TemporaryBoostRewardController : public RewardControllerOf<TemporaryBoostReward> {
public:
    using RewardControllerOf::RewardControllerOf;

protected:
    void Give(float multiplier) override;
};

/// Raises the boost's multiplier until the scene is left.
class TemporaryBoostPowerIncrementAction : public IAction {
public:
    static void Describe(Type<TemporaryBoostPowerIncrementAction>& type);
    std::shared_ptr<IActionController> GetController() const override;

    TemporaryBoostModule* GetTemporaryBoostModule() const { return _temporaryBoostModule; }
    float Increment() const { return _increment; }

private:
    // Execute passes it through IsReady before following it.
    TemporaryBoostModule* _temporaryBoostModule = nullptr;
    float _increment = 0;
};

/// Boost time is added a number of times, extensions included.
class ActivateTemporaryBoostsCondition : public CountingCondition {
public:
    static void Describe(Type<ActivateTemporaryBoostsCondition>& type);

    TemporaryBoostModule* GetTemporaryBoostModule() const { return _temporaryBoostModule; }

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;

    TemporaryBoostModule* _temporaryBoostModule = nullptr;
};

// Supplies the event to count and the key of the description; the counting itself is inherited.
class ActivateTemporaryBoostsConditionController : public CountingControllerOf<ActivateTemporaryBoostsCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override { return "Condition_ActivateTemporaryBoosts_Description"; }

private:
    void Attach() override;
};

}
