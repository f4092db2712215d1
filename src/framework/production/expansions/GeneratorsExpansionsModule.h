#pragma once

#include "framework/core/persistence/PersistentModule.h"
#include "framework/production/expansions/GeneratorExpansionsController.h"
#include "framework/production/generators/GeneratorsModule.h"

namespace com::Ostavel::HalcyraFramework::inline GeneratorsExpansions {

class GeneratorsExpansionsSettings : public PersistenceSettings {
public:
    static void Describe(Type<GeneratorsExpansionsSettings>& type);

    CurrencyController* RewardCurrency() const { return _rewardCurrency; }

private:
    CurrencyController* _rewardCurrency = nullptr;
};

struct GeneratorExpansionData {
    auto Fields() { return std::tie(currentExpansionIndex, currentRewardIndex); }

    int currentExpansionIndex = 0;
    int currentRewardIndex = 0;
};

struct GeneratorsExpansionsSaveData {
    auto Fields() { return std::tie(generatorExpansionData); }
    void Fill(GeneratorsExpansionsModule& module);

    /// Null for a generator without an entry, whose track is not opened.
    const GeneratorExpansionData* Find(size_t generatorIndex) const;

    /// In the generators' order.
    std::vector<std::optional<GeneratorExpansionData>> generatorExpansionData;
};

using GeneratorsExpansionsPersistenceManager =
    PersistenceManager<GeneratorsExpansionsModule, GeneratorsExpansionsSaveData>;

/// Puts each generator's template, which carries its expansion track, into the scene, and saves how far each has got.
class GeneratorsExpansionsModule
    : public PersistentModule<GeneratorsExpansionsSettings, GeneratorsExpansionsPersistenceManager> {
public:
    static void Describe(Type<GeneratorsExpansionsModule>& type);

    GeneratorsModule& Generators() const { return *_generators; }
    CurrencyController* RewardCurrency() const { return Settings().RewardCurrency(); }

    /// In the generators' order. They go with the scene.
    const std::vector<Handle<GeneratorExpansionsController>>& Controllers() const { return _controllers; }
    /// Null for a model that is not one of this module's generators.
    GeneratorExpansionsController* ControllerOf(const GeneratorModel* model) const;

protected:
    void RunSetup(Callback callback) override;
    void RunInit(Callback callback) override;

private:
    Routine CreateControllers(Callback callback);

    GeneratorsModule* _generators = nullptr;
    std::vector<Handle<GeneratorExpansionsController>> _controllers;
};

}
