#pragma once

#include "framework/core/rules/conditions/ConditionController.h"

namespace com::Ostavel::HalcyraFramework {

/// Complete while at least `conditionsRequired` of its conditions are. Each further one raises OnComplete again.
class MultipleConditions final : public ICondition {
public:
    static void Describe(Type<MultipleConditions>& type);
    void OnBuilt() override { std::erase(_conditions, nullptr); }

    std::shared_ptr<IConditionController> GetController() const override;
    using ICondition::GetController;

    const std::vector<std::shared_ptr<ICondition>>& Conditions() const { return _conditions; }
    int ConditionsRequired() const { return _conditionsRequired; }

private:
    std::vector<std::shared_ptr<ICondition>> _conditions;
    int _conditionsRequired = 0;
};

/// Stop only stops listening: the inner controllers run until this one is disposed.
class MultipleConditionsController final : public ConditionControllerOf<MultipleConditions> {
public:
    explicit MultipleConditionsController(const MultipleConditions& condition);

    double Progress() override;
    double CompleteValue() const override { return Condition().ConditionsRequired(); }
    bool Check() override { return Progress() >= CompleteValue(); }
    void Reset() override;
    void Dispose() override;

private:
    struct Part {
        std::shared_ptr<IConditionController> controller;
        bool isCounted = false;
    };

    void Attach() override;
    void Part_OnComplete(Part& part);
    void Part_OnProgress(Part& part);

    std::vector<Part> _parts;
    /// Checking a part can make it raise its events, which a reset must not pass on.
    bool _isResetting = false;
};

}
