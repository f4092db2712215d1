#pragma once

#include "framework/core/rules/conditions/CountingCondition.h"
#include "framework/production/expansions/GeneratorsExpansionsModule.h"

namespace com::Ostavel::HalcyraFramework::inline GeneratorsExpansions {

/// A shop is built up to an expansion. That shows only once all that its level allows has been built.
class GeneratorExpansionLevelCondition : public CountingCondition {
public:
    static void Describe(Type<GeneratorExpansionLevelCondition>& type);

    GeneratorsExpansionsModule* GetGeneratorsExpansionsModule() const { return _generatorsExpansionsModule; }
    GeneratorModel* GetGenerator() const { return _generator; }

private:
    /// Throws NotImplementedError without a generator.
    std::shared_ptr<CountingConditionController> CreateController() const override;

    GeneratorsExpansionsModule* _generatorsExpansionsModule = nullptr;
    GeneratorModel* _generator = nullptr;
};

class GeneratorExpansionLevelConditionController : public CountingControllerOf<GeneratorExpansionLevelCondition> {
public:
    explicit GeneratorExpansionLevelConditionController(const GeneratorExpansionLevelCondition& condition);

    std::string_view DescriptionKey() const override { return "Condition_GeneratorExpansionLevel_Description"; }
    std::string Description() const override;

private:
    double InitialProgress() override;
    /// One saved as complete has been announced already.
    EReachedBeforeStart ReachedBeforeStart() const override { return EReachedBeforeStart::AnnouncedOnce; }
    void OnRestored() override { CatchUpWithTrack(); }
    bool OnStart() override;

    /// Null until the module is set up.
    GeneratorExpansionsController* Track() const;
    void CatchUpWithTrack();
    void WatchTrack();
};

}
