#pragma once

#include "framework/core/rules/conditions/CountingCondition.h"
#include "framework/production/generators/rules/GeneratorsRule.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

/// A generator reaches a level. Without a generator it has no controller: asking for one throws.
class GeneratorLevelCondition final : public GeneratorsRule<CountingCondition> {
public:
    static void Describe(Type<GeneratorLevelCondition>& type);

    GeneratorModel* GetGenerator() const { return _generator; }

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;

    GeneratorModel* _generator = nullptr;
};

class GeneratorLevelConditionController final : public CountingControllerOf<GeneratorLevelCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override;
    std::string Description() const override;

private:
    double InitialProgress() override;
    bool OnStart() override;
    void Follow();
    /// Null until the module is set up.
    Generator* LiveGenerator() const;
};

}
