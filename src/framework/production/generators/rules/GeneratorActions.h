#pragma once

#include "framework/core/rules/IAction.h"
#include "framework/core/rules/RunningMultiplier.h"
#include "framework/production/generators/rules/GeneratorsRule.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

/// Acts on the generators once their module is initialized. What it changes lasts until the module's next setup.
class GeneratorsAction : public GeneratorsRule<IAction> {
public:
    std::shared_ptr<IActionController> GetController() const override;

private:
    friend class GeneratorsActionController;

    virtual void Apply(GeneratorsModule& module) const = 0;
};

/// Takes every generator back to level 0.
class RestartGeneratorsAction final : public GeneratorsAction {
    void Apply(GeneratorsModule& module) const override { module.Controller().Restart(); }
};

/// Lets a longer time away earn.
class OfflineTimeIncrementAction final : public GeneratorsAction {
public:
    static void Describe(Type<OfflineTimeIncrementAction>& type);

private:
    void Apply(GeneratorsModule& module) const override;

    int _increment = 0;
};

class GeneratorsActionController final : public ActionControllerOf<GeneratorsAction> {
public:
    using ActionControllerOf::ActionControllerOf;

    bool Execute(Variables) override;
};

/// The same for an improvement whose amounts come from an equation and add up in each controller; see
/// RunningMultiplier for the arguments.
template <class Number>
class ImproveGeneratorsAction : public GeneratorsRule<IAction> {
public:
    class Controller;

    std::shared_ptr<IActionController> GetController() const override { return std::make_shared<Controller>(*this); }

protected:
    virtual void Apply(GeneratorsModule& module, RunningMultiplier<Number>& total, Variables args) const = 0;

    std::shared_ptr<IEquation> _equation;
    bool _isTemporary = false;
};

template <class Number>
class ImproveGeneratorsAction<Number>::Controller final : public ActionControllerOf<ImproveGeneratorsAction> {
public:
    using ActionControllerOf<ImproveGeneratorsAction>::ActionControllerOf;

    bool Execute(Variables args) override {
        GeneratorsModule* module = this->Action().GetGeneratorsModule();
        if (!this->IsReady(module))
            return false;
        this->Action().Apply(*module, _total, args);
        return true;
    }

    Number CurrentMultiplier() const { return _total.Current(); }
    /// The amount of one level.
    Number GetMultiplier(int level) const { return static_cast<Number>(this->Action()._equation->Calc(level)); }

private:
    RunningMultiplier<Number> _total;
};

/// Multiplies the power of every generator.
class ImproveGeneratorsIncomeAction final : public ImproveGeneratorsAction<double> {
public:
    static void Describe(Type<ImproveGeneratorsIncomeAction>& type);

private:
    void Apply(GeneratorsModule& module, RunningMultiplier<double>& total, Variables args) const override;
};

/// Takes a fraction off every cycle time.
class ImproveGeneratorsRateAction final : public ImproveGeneratorsAction<float> {
public:
    static void Describe(Type<ImproveGeneratorsRateAction>& type);

private:
    void Apply(GeneratorsModule& module, RunningMultiplier<float>& total, Variables args) const override;
};

/// Takes a fraction off the price of every upgrade.
class ImproveGeneratorsUpgradeCostAction final : public ImproveGeneratorsAction<float> {
public:
    static void Describe(Type<ImproveGeneratorsUpgradeCostAction>& type);

private:
    void Apply(GeneratorsModule& module, RunningMultiplier<float>& total, Variables args) const override;
};

/// Multiplies offline earnings.
class ImproveOfflineRewardAction final : public ImproveGeneratorsAction<float> {
public:
    static void Describe(Type<ImproveOfflineRewardAction>& type);

private:
    void Apply(GeneratorsModule& module, RunningMultiplier<float>& total, Variables args) const override;
};

using RestartGeneratorsActionController = GeneratorsActionController;
using OfflineTimeIncrementActionController = GeneratorsActionController;
using ImproveGeneratorsIncomeActionController = ImproveGeneratorsIncomeAction::Controller;
using ImproveGeneratorsRateActionController = ImproveGeneratorsRateAction::Controller;
using ImproveGeneratorsUpgradeCostActionController = ImproveGeneratorsUpgradeCostAction::Controller;
using ImproveOfflineRewardActionController = ImproveOfflineRewardAction::Controller;

}
