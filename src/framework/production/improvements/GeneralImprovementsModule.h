#pragma once

#include "framework/production/improvements/GeneralImprovementsController.h"
#include "framework/production/progression/ProgressionModule.h"

namespace com::Ostavel::HalcyraFramework::inline GeneralImprovements {

class GeneralImprovementsSettings : public PersistenceSettings {
public:
    static void Describe(Type<GeneralImprovementsSettings>& type);

    /// Of an improvement's level.
    const IEquation& PowerMultiplierEquation() const { return *_powerMultiplierEquation; }
    /// Of its global index.
    const IEquation& PurchaseCostEquation() const { return *_purchaseCostEquation; }
    int ImprovementsListSize() const { return _improvementsListSize; }
    CurrencyController* PurchaseCurrency() const { return _purchaseCurrency; }

private:
    std::shared_ptr<IEquation> _powerMultiplierEquation;
    std::shared_ptr<IEquation> _purchaseCostEquation;
    int _improvementsListSize = 11;
    CurrencyController* _purchaseCurrency = nullptr;
};

struct GeneralImprovementsSaveData {
    auto Fields() { return std::tie(currentGlobalIndexes); }
    void Fill(GeneralImprovementsModule& module);

    /// None for a sequence that begins anew.
    std::optional<std::vector<int>> currentGlobalIndexes;
};

using GeneralImprovementsPersistenceManager =
    PersistenceManager<GeneralImprovementsModule, GeneralImprovementsSaveData>;

/// The recipes: lasting multipliers for one shop or all, bought with coins and lost at a prestige.
class GeneralImprovementsModule
    : public ProgressionModule<GeneralImprovementsSettings, GeneralImprovementsPersistenceManager,
                               GeneralImprovementsController> {
public:
    CurrencyController* PurchaseCurrency() const { return Settings().PurchaseCurrency(); }

protected:
    void RunInit(Callback callback) override;
};

}
