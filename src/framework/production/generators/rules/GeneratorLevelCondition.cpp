/*
 * Follows one generator's level until it reaches the needed one. OnStart takes in the level at
 * hand, then Follow watches for changes, at once if the module is set up and otherwise when it is
 * initialized. Each change passes the new level to Reach.
 */
#include "framework/production/generators/rules/GeneratorLevelCondition.h"

#include "engine/localization/Localization.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

void GeneratorLevelCondition::Describe(Type<GeneratorLevelCondition>& type) {
    type.Extends<GeneratorsRule>()
        .Field("generator", &GeneratorLevelCondition::_generator)
        .Field("levelNeededEquation", &GeneratorLevelCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> GeneratorLevelCondition::CreateController() const {
    // Stopping here lets Description and LiveGenerator use the generator without a null check.
    if (!_generator)
        throw NotImplementedError("A level condition needs a generator");
    return std::make_shared<GeneratorLevelConditionController>(*this);
}

std::string_view GeneratorLevelConditionController::DescriptionKey() const {
    // A needed value of 1 gives the open text, 10 the upgrade text.
    return CompleteValue() > 1 ? "Condition_UpgradeGenerator_Description" : "Condition_OpenGenerator_Description";
}

std::string GeneratorLevelConditionController::Description() const {
    return Localization::Translate(DescriptionKey(), Condition().GetGenerator()->Name(), CompleteValue());
}

double GeneratorLevelConditionController::InitialProgress() {
    return LiveGenerator() ? LiveGenerator()->Level() : 0;
}

bool GeneratorLevelConditionController::OnStart() {
    CatchUp(InitialProgress());
    // Watching comes first, so that a listener who stops the controller has the last word.
    if (LiveGenerator())
        Follow();
    else
        WhenInitialized(Condition().GetGeneratorsModule(), [this] { Follow(); });
    // The level may be high enough from the start, and then the watching set up above is not
    // needed.
    const bool isComplete = Check();
    if (isComplete)
        StopWatching();
    return isComplete;
}

void GeneratorLevelConditionController::Follow() {
    Generator* generator = LiveGenerator();
    if (!Require(generator, "generator"))
        return;
    Watch(generator->OnLevelChange, [this, generator] { Reach(generator->Level()); });
    // The level can have changed between OnStart and a deferred call, before anything was
    // watching.
    Reach(generator->Level());
}

Generator* GeneratorLevelConditionController::LiveGenerator() const {
    const GeneratorsModule* module = Condition().GetGeneratorsModule();
    // The controller is asked for only after setup; until then callers get null and the progress
    // counts as 0.
    return module && module->IsSetup() ? Condition().GetGenerator()->Controller() : nullptr;
}

}
