/*
 * Offers two yes-or-no conditions over framework modules: one on a module being ready, one on a
 * tutorial's completed state. Each condition holds the authored reference and creates a controller
 * that reads the module's state when asked, so no copy of that state can go stale. The callbacks
 * that announce a change are set up at start.
 */
#pragma once

#include "framework/core/modules/TutorialModule.h"
#include "framework/core/rules/conditions/ConditionController.h"

namespace com::Ostavel::HalcyraFramework {

/// Complete once a module is initialized.
class ModuleInitializedCondition final : public ICondition {
public:
    static void Describe(Type<ModuleInitializedCondition>& type);

    std::shared_ptr<IConditionController> GetController() const override;
    using ICondition::GetController;

    Module* GetModule() const { return _module; }

private:
    // A plain pointer that does not own the module, null until one is authored.
    Module* _module = nullptr;
};

class ModuleInitializedConditionController final : public YesNoControllerOf<ModuleInitializedCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    bool Check() override { return IsReady(Condition().GetModule()); }

private:
    void Attach() override;
};

/// Complete while a tutorial's completed state is the wanted one. Start and Progress report the tutorial's own state
/// whatever is wanted, so whoever waits for this needs `completed` on.
class TutorialCompletedCondition final : public ICondition {
public:
    static void Describe(Type<TutorialCompletedCondition>& type);

    std::shared_ptr<IConditionController> GetController() const override;
    using ICondition::GetController;

    TutorialModule* GetTutorialModule() const { return _tutorialModule; }
    bool Completed() const { return _completed; }

private:
    TutorialModule* _tutorialModule = nullptr;
    bool _completed = false;
};

class TutorialCompletedConditionController final : public YesNoControllerOf<TutorialCompletedCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    // With `completed` off, an unfinished tutorial gives true, as false equals false. A missing
    // tutorial also reads as not completed, hence the LacksPart test. It is asked second, after
    // IsTutorialCompleted has run Require.
    bool Check() override { return IsTutorialCompleted() == Condition().Completed() && !LacksPart(); }
    double Progress() override { return IsTutorialCompleted() ? 1 : 0; }
    std::string_view DescriptionKey() const override { return "Condition_TutorialCompleted_Description"; }

private:
    bool OnStart() override;
    bool IsTutorialCompleted();
};

}
