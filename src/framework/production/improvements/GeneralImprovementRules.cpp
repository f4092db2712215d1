/*
 * Implements an action that restarts the sequence of recipes and a condition that counts recipes
 * bought. The condition picks one of two controllers, depending on whether a generator is set.
 * Both controllers wait for the module to be initialized and then listen to its
 * OnImprovementApplied event.
 */
#include "framework/production/improvements/GeneralImprovementRules.h"

#include "engine/localization/Localization.h"

namespace com::Ostavel::HalcyraFramework::inline GeneralImprovements {
namespace {

class RestartGeneralImprovementsActionController : public ActionControllerOf<RestartGeneralImprovementsAction> {
public:
    using ActionControllerOf::ActionControllerOf;

    bool Execute(Variables) override {
        GeneralImprovementsModule* module = Action().GetGeneralImprovementsModule();
        // Controller() is reached only after this test. The false result tells the caller that
        // nothing was restarted.
        if (!IsReady(module))
            return false;
        module->Controller().Restart();
        return true;
    }
};

}

void RestartGeneralImprovementsAction::Describe(Type<RestartGeneralImprovementsAction>& type) {
    type.Field("generalImprovementsModule", &RestartGeneralImprovementsAction::_generalImprovementsModule);
}

std::shared_ptr<IActionController> RestartGeneralImprovementsAction::GetController() const {
    return std::make_shared<RestartGeneralImprovementsActionController>(*this);
}

void GeneralImprovementPurchaseCondition::Describe(Type<GeneralImprovementPurchaseCondition>& type) {
    type.Field("generalImprovementsModule", &GeneralImprovementPurchaseCondition::_generalImprovementsModule)
        .Optional("generator", &GeneralImprovementPurchaseCondition::_generator)
        .Field("upgradesNeededEquation", &GeneralImprovementPurchaseCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> GeneralImprovementPurchaseCondition::CreateController() const {
    // The choice is made once, when the controller is created. The controller for one generator
    // relies on it, because it uses the generator without testing for null.
    if (_generator)
        return std::make_shared<GeneralImprovementPurchaseConditionController>(*this);
    return std::make_shared<AllGeneralImprovementsPurchaseConditionController>(*this);
}

void AllGeneralImprovementsPurchaseConditionController::Attach() {
    GeneralImprovementsModule* module = Condition().GetGeneralImprovementsModule();
    // Listens to the event for each recipe, not the one for each purchase: a batch of 5 raises
    // OnImprovementApplied five times but OnImprovementPurchase once.
    WhenInitialized(module, [this, module] { Count(module->Controller().OnImprovementApplied); });
}

std::string GeneralImprovementPurchaseConditionController::Description() const {
    return Localization::Translate(DescriptionKey(), CompleteValue(), Condition().GetGenerator()->Name());
}

void GeneralImprovementPurchaseConditionController::Attach() {
    GeneralImprovementsModule* module = Condition().GetGeneralImprovementsModule();
    WhenInitialized(module, [this, module] {
        // The second argument is the recipe that just joined the window. It has not been bought,
        // so it is ignored.
        Watch(module->Controller().OnImprovementApplied,
              [this](Improvement& applied, Improvement&) { CountIfForGenerator(applied); });
    });
}

void GeneralImprovementPurchaseConditionController::CountIfForGenerator(const Improvement& applied) {
    // A recipe for all generators has no target and does not count here, although it raises this
    // generator's power too. The rule names a model while the recipe points to a live generator,
    // so the models are compared.
    if (applied.Target() && &applied.Target()->Model() == Condition().GetGenerator())
        Add(1);
}

}
