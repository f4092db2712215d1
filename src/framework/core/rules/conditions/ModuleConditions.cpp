/*
 * Starts the waiting for a module to initialize or a tutorial to complete. Both controllers look
 * at the present state first, and set up a callback that announces completion just when that state
 * is not reached yet.
 */
#include "framework/core/rules/conditions/ModuleConditions.h"

namespace com::Ostavel::HalcyraFramework {

void ModuleInitializedCondition::Describe(Type<ModuleInitializedCondition>& type) {
    type.Field("module", &ModuleInitializedCondition::_module);
}

std::shared_ptr<IConditionController> ModuleInitializedCondition::GetController() const {
    return std::make_shared<ModuleInitializedConditionController>(*this);
}

void ModuleInitializedConditionController::Attach() {
    if (!Check())
        WhenInitialized(Condition().GetModule(), [this] { Announce(); });
}

void TutorialCompletedCondition::Describe(Type<TutorialCompletedCondition>& type) {
    type.Field("tutorialModule", &TutorialCompletedCondition::_tutorialModule)
        .Field("completed", &TutorialCompletedCondition::_completed);
}

std::shared_ptr<IConditionController> TutorialCompletedCondition::GetController() const {
    return std::make_shared<TutorialCompletedConditionController>(*this);
}

// Returns the tutorial's own state, not the result of Check. Without a tutorial there is nothing
// to watch, and the start reports false.
bool TutorialCompletedConditionController::OnStart() {
    if (IsTutorialCompleted())
        return true;
    if (TutorialModule* tutorial = Condition().GetTutorialModule())
        WatchOnce(tutorial->OnComplete, [this] { Announce(); });
    return false;
}

bool TutorialCompletedConditionController::IsTutorialCompleted() {
    const TutorialModule* tutorial = Condition().GetTutorialModule();
    // Require comes first so that the short circuit keeps a null tutorial from being dereferenced.
    return Require(tutorial, "tutorial") && tutorial->IsCompleted();
}

}
