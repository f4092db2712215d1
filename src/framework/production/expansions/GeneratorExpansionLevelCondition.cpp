/*
 * Follows how far a generator's expansion track has been built and feeds that to a counting
 * condition. The track exists only after the module's setup, so progress is caught up at that
 * point, and live watching begins once the module is initialized. Until then Track gives null, and
 * its callers have to allow for it.
 */
#include "framework/production/expansions/GeneratorExpansionLevelCondition.h"

#include "engine/localization/Localization.h"

namespace com::Ostavel::HalcyraFramework::inline GeneratorsExpansions {

void GeneratorExpansionLevelCondition::Describe(Type<GeneratorExpansionLevelCondition>& type) {
    type.Field("generatorsExpansionsModule", &GeneratorExpansionLevelCondition::_generatorsExpansionsModule)
        .Field("generator", &GeneratorExpansionLevelCondition::_generator)
        .Field("levelNeededEquation", &GeneratorExpansionLevelCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> GeneratorExpansionLevelCondition::CreateController() const {
    // Refused here because Description later dereferences the generator without a check.
    if (!_generator)
        throw NotImplementedError();
    return std::make_shared<GeneratorExpansionLevelConditionController>(*this);
}

GeneratorExpansionLevelConditionController::GeneratorExpansionLevelConditionController(
    const GeneratorExpansionLevelCondition& condition)
    : ConditionControllerOf(condition) {
    // A condition created before the tracks exist would begin from 0, so it catches up once setup
    // has finished.
    if (GeneratorsExpansionsModule* module = condition.GetGeneratorsExpansionsModule(); module && !module->IsSetup())
        module->OnSetup.SubscribeOnce(this, &GeneratorExpansionLevelConditionController::CatchUpWithTrack);
}

std::string GeneratorExpansionLevelConditionController::Description() const {
    const GeneratorExpansionsController* track = Track();
    if (!track || track->Expansions().empty())
        return {};
    // The target is held to the last step: a target of 7 on a track of 5 expansions describes
    // index 4. The empty check above keeps the subtraction from wrapping round.
    const size_t index = std::min(Saturate<size_t>(CompleteValue()), track->Expansions().size() - 1);
    return Localization::Translate(DescriptionKey(), Condition().GetGenerator()->Name(),
                                   track->Expansions()[index].LevelRequired());
}

double GeneratorExpansionLevelConditionController::InitialProgress() {
    return Track() ? Track()->CurrentExpansionIndex() : 0;
}

bool GeneratorExpansionLevelConditionController::OnStart() {
    // The check below still answers for the present state, while the watching may begin later.
    WhenInitialized(Condition().GetGeneratorsExpansionsModule(), [this] { WatchTrack(); });
    return Check();
}

GeneratorExpansionsController* GeneratorExpansionLevelConditionController::Track() const {
    const GeneratorsExpansionsModule* module = Condition().GetGeneratorsExpansionsModule();
    // ControllerOf can also give null after setup, when the generator has no track.
    return module && module->IsSetup() ? module->ControllerOf(Condition().GetGenerator()) : nullptr;
}

void GeneratorExpansionLevelConditionController::CatchUpWithTrack() {
    if (Track())
        CatchUp(Track()->CurrentExpansionIndex());
}

void GeneratorExpansionLevelConditionController::WatchTrack() {
    // One started before the tracks were restored may be met already.
    if (!Require(Track(), "expansion track") || Check())
        return;
    Watch(Track()->OnCanExpandChange, [this](bool canExpand) {
        // False means that every allowed step is built. If steps 1 and 2 are both allowed,
        // building 1 reports nothing, and building 2 reports progress 2.
        if (!canExpand)
            Reach(Track()->CurrentExpansionIndex());
    });
}

}
