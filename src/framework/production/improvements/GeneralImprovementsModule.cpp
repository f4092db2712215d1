/*
 * Describes the settings of the recipes, turns the window on sale into save data and applies
 * earlier purchases when the module starts.
 */
#include "framework/production/improvements/GeneralImprovementsModule.h"

namespace com::Ostavel::HalcyraFramework::inline GeneralImprovements {

void GeneralImprovementsSettings::Describe(Type<GeneralImprovementsSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("powerMultiplierEquation", &GeneralImprovementsSettings::_powerMultiplierEquation)
        .Field("purchaseCostEquation", &GeneralImprovementsSettings::_purchaseCostEquation)
        .Field("improvementsListSize", &GeneralImprovementsSettings::_improvementsListSize)
        .Field("purchaseCurrency", &GeneralImprovementsSettings::_purchaseCurrency);
}

void GeneralImprovementsSaveData::Fill(GeneralImprovementsModule& module) {
    std::vector<int> indexes;
    for (const auto& improvement : module.Controller().CurrentImprovements())
        indexes.push_back(improvement->GlobalIndex());
    // An empty window, as Restart leaves it, is stored as none and not as an empty list.
    currentGlobalIndexes = indexes.empty() ? std::nullopt : std::optional(indexes);
}

void GeneralImprovementsModule::RunInit(Callback callback) {
    // Earlier purchases are applied before the callback is scheduled for the next frame, so
    // whoever waits for it finds the multipliers in place.
    Controller().Init();
    Routines::OnNextFrame(this, std::move(callback));
}

}
