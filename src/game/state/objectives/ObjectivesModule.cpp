/*
 * Builds a chain controller for each generator, and a last one for all generators together. The
 * constructor sets up each chain from the save data, Init then starts them, and Fill writes their
 * two indices back in the same order.
 */
#include "game/state/objectives/ObjectivesModule.h"

#include "game/state/cards/packs/CardsPacksModule.h"

namespace com::Ostavel::Mirefold {

void ObjectivesSaveData::Fill(const ObjectivesModule& module) {
    GeneratorObjectiveData.clear();
    // Entries carry no key and are matched by place alone: with two generators, 0 and 1 are theirs
    // and 2 is the common chain. The order must therefore stay the same between saving and
    // loading.
    for (const auto& chain : module.Controller().GetGeneratorObjectives())
        GeneratorObjectiveData.push_back({chain->CurrentRewardIndex(), chain->CurrentObjectiveIndex()});
}

void ObjectivesSettings::Describe(Type<ObjectivesSettings>& type) {
    type.Extends<PersistenceSettings>().Field("rewardCurrency", &ObjectivesSettings::_rewardCurrency);
}

ObjectivesController::ObjectivesController(ObjectivesModule& context) {
    for (const auto& generator : context.Generators().Controller().Generators())
        _generatorObjectives.push_back(std::make_unique<GeneratorObjectivesController>(generator.get(), context));
    _generatorObjectives.push_back(std::make_unique<GeneratorObjectivesController>(nullptr, context));

    const auto& saved = context.Persistence().Data().GeneratorObjectiveData;
    // A chain without a saved entry starts with nothing reached or claimed.
    for (std::size_t i = 0; i < _generatorObjectives.size(); ++i)
        _generatorObjectives[i]->Setup(i < saved.size() ? saved[i] : GeneratorObjectivesData());
}

// All chains are set up by now, so the shared count is complete before a first check raises
// events.
void ObjectivesController::Init() {
    for (const auto& chain : _generatorObjectives)
        chain->Init();
}

void ObjectivesController::Dispose() {
    for (const auto& chain : _generatorObjectives)
        chain->Dispose();
}

void ObjectivesModule::Describe(Type<ObjectivesModule>& type) {
    type.Extends<ProgressionModule>().Field("cardsPack", &ObjectivesModule::_cardsPack);
}

}
