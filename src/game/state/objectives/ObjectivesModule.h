#pragma once

#include "framework/production/progression/ProgressionModule.h"
#include "game/state/objectives/GeneratorObjectivesController.h"

namespace com::Ostavel::Mirefold {

/// The chains by position, as the controller lists them; nothing here names a generator.
struct ObjectivesSaveData {
    std::vector<GeneratorObjectivesData> GeneratorObjectiveData;

    auto Fields() { return std::tie(GeneratorObjectiveData); }
    void Fill(const ObjectivesModule& module);
};

class ObjectivesSettings final : public PersistenceSettings {
public:
    static void Describe(Type<ObjectivesSettings>& type);

    CurrencyController& RewardCurrency() const { return *_rewardCurrency; }

private:
    CurrencyController* _rewardCurrency = nullptr;
};

/// Owns the chains of objectives.
class ObjectivesController final : public Tracked {
public:
    using Chains = std::vector<std::unique_ptr<GeneratorObjectivesController>>;

    /// One for each generator, in their order, and last the one for all of them.
    const Chains& GetGeneratorObjectives() const { return _generatorObjectives; }

    explicit ObjectivesController(ObjectivesModule& context);
    void Init();
    void Dispose();

private:
    Chains _generatorObjectives;
};

using ObjectivesPersistenceManager = PersistenceManager<ObjectivesModule, ObjectivesSaveData>;

/// Rewards the player for levelling the generators.
class ObjectivesModule final
    : public ProgressionModule<ObjectivesSettings, ObjectivesPersistenceManager, ObjectivesController> {
public:
    static void Describe(Type<ObjectivesModule>& type);

    CardsPacksModule& CardsPacks() const { return *_cardsPack; }
    CurrencyController& RewardCurrency() const { return Settings().RewardCurrency(); }

private:
    CardsPacksModule* _cardsPack = nullptr;
};

}
