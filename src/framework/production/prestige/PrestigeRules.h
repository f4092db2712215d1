#pragma once

#include "framework/core/rules/IDynamicValue.h"
#include "framework/core/rules/RunningMultiplier.h"
#include "framework/core/rules/conditions/CountingCondition.h"
#include "framework/production/prestige/PrestigeModule.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

/// A rule of any family that names the prestige module.
template <class Family>
class PrestigeRule : public Family {
public:
    static void Describe(Type<PrestigeRule>& type) { type.Field("prestigeModule", &PrestigeRule::_prestigeModule); }

    PrestigeModule* GetPrestigeModule() const { return _prestigeModule; }

private:
    PrestigeModule* _prestigeModule = nullptr;
};

/// A number of prestiges is made while the condition runs. For the total ever made, use PrestigesRangeCondition.
class PrestigesCountCondition : public PrestigeRule<CountingCondition> {
public:
    static void Describe(Type<PrestigesCountCondition>& type);

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;
};

class PrestigesCountConditionController : public CountingControllerOf<PrestigesCountCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override { return "Condition_Prestige_Description"; }

private:
    void Attach() override;
};

/// A prestige is available, or is not. Only becoming available is announced.
class PrestigeAvailableCondition : public PrestigeRule<ICondition> {
public:
    static void Describe(Type<PrestigeAvailableCondition>& type);
    using ICondition::GetController;
    std::shared_ptr<IConditionController> GetController() const override;

    bool PrestigeAvailable() const { return _prestigeAvailable; }

private:
    bool _prestigeAvailable = false;
};

/// The number of prestiges made is in a range, which is endless when its maximum is below its minimum. It announces
/// nothing, since a prestige reloads the scene.
class PrestigesRangeCondition : public PrestigeRule<ICondition> {
public:
    static void Describe(Type<PrestigesRangeCondition>& type);
    using ICondition::GetController;
    std::shared_ptr<IConditionController> GetController() const override;

    bool Contains(int prestiges) const;

private:
    double _minPrestiges = 0;
    double _maxPrestiges = 0;
};

/// The number of prestiges made.
class PrestigesDynamicValue : public PrestigeRule<IDynamicValue> {
public:
    std::shared_ptr<IDynamicValueController> GetController() const override;
};

/// Multiplies what the next prestige pays.
class ImprovePrestigeCurrencyRewardAction : public PrestigeRule<IAction> {
public:
    static void Describe(Type<ImprovePrestigeCurrencyRewardAction>& type);
    std::shared_ptr<IActionController> GetController() const override;

    const IEquation& MultiplierEquation() const { return *_multiplierEquation; }

private:
    std::shared_ptr<IEquation> _multiplierEquation;
};

class ImprovePrestigeCurrencyRewardActionController : public ActionControllerOf<ImprovePrestigeCurrencyRewardAction> {
public:
    using ActionControllerOf::ActionControllerOf;

    bool Execute(Variables args) override;
    double CurrentMultiplier() const { return _multiplier.Current(); }
    double GetMultiplier(int level) const { return Action().MultiplierEquation().Calc(level); }

private:
    RunningMultiplier<double> _multiplier;
};

}
