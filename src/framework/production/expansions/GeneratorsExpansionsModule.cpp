/*
 * Creates an expansion track for each generator, finds tracks by generator model, and saves their
 * indexes by position. Setup creates persistence and then the tracks, one per frame; init runs
 * afterwards over the finished list. Tracks, generator models and saved entries share one order,
 * which the lookups rely on.
 */
#include "framework/production/expansions/GeneratorsExpansionsModule.h"

namespace com::Ostavel::HalcyraFramework::inline GeneratorsExpansions {

void GeneratorsExpansionsSettings::Describe(Type<GeneratorsExpansionsSettings>& type) {
    type.Extends<PersistenceSettings>().Field("rewardCurrency", &GeneratorsExpansionsSettings::_rewardCurrency);
}

void GeneratorsExpansionsSaveData::Fill(GeneratorsExpansionsModule& module) {
    generatorExpansionData.clear();
    // The inner braces build the entry and the outer ones its optional. Entries follow track
    // order, as Find looks them up by generator index.
    for (const auto& track : module.Controllers())
        generatorExpansionData.push_back({{track->CurrentExpansionIndex(), track->CurrentRewardIndex()}});
}

const GeneratorExpansionData* GeneratorsExpansionsSaveData::Find(size_t generatorIndex) const {
    // A generator beyond the saved list and an empty entry are treated alike, leaving the track at
    // its starting indexes.
    if (generatorIndex >= generatorExpansionData.size() || !generatorExpansionData[generatorIndex])
        return nullptr;
    return &*generatorExpansionData[generatorIndex];
}

void GeneratorsExpansionsModule::Describe(Type<GeneratorsExpansionsModule>& type) {
    type.Extends<PersistentModule>().Field("generators", &GeneratorsExpansionsModule::_generators);
}

GeneratorExpansionsController* GeneratorsExpansionsModule::ControllerOf(const GeneratorModel* model) const {
    const auto& models = _generators->Settings().Generators();
    // An unlisted model gives the size of the model list, which is never below the number of
    // tracks, so the result is null. A track not created yet gives null in the same way.
    const size_t index = std::ranges::find(models, model) - models.begin();
    return index < _controllers.size() ? _controllers[index].Get() : nullptr;
}

void GeneratorsExpansionsModule::RunSetup(Callback callback) {
    // Must come before the tracks, because each one reads its saved data during its own Setup.
    CreatePersistence();
    Routines::Run(this, CreateControllers(std::move(callback)));
}

Routine GeneratorsExpansionsModule::CreateControllers(Callback callback) {
    _controllers.clear();
    for (GeneratorModel* model : _generators->Settings().Generators()) {
        auto& track = model->InstantiatePrefab<GeneratorExpansionsController>();
        _controllers.emplace_back(&track);
        track.Setup(*this, *model->Controller());
        // Spreads the instantiation over frames; the callback is reached only after the last track
        // is set up.
        co_await NextFrame();
    }
    callback();
}

void GeneratorsExpansionsModule::RunInit(Callback callback) {
    for (const auto& track : _controllers)
        track->Init();
    Routines::OnNextFrame(this, std::move(callback));
}

}
