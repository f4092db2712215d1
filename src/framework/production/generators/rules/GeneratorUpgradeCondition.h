/*
 * Declares a counting condition on bought generator levels and the controller that does the
 * counting. The condition carries only settings, which the controller reads back through
 * Condition().
 */
#pragma once

#include "framework/core/rules/conditions/CountingCondition.h"
#include "framework/production/generators/rules/GeneratorsRule.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

/// A number of levels are bought, on one generator or on any.
class GeneratorUpgradeCondition final : public GeneratorsRule<CountingCondition> {
public:
    static void Describe(Type<GeneratorUpgradeCondition>& type);

    /// Null for any.
    GeneratorModel* GetGenerator() const { return _generator; }

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;

    // Optional in the stored data. It selects both the description key and the generators that are
    // watched.
    GeneratorModel* _generator = nullptr;
};

class GeneratorUpgradeConditionController final : public CountingControllerOf<GeneratorUpgradeCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override;
    std::string Description() const override;

private:
    void Attach() override;
    // Runs from Attach once the module is initialized, and subscribes to each matching generator.
    void Follow();
};

}
