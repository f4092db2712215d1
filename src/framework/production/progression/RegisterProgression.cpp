/*
 * Enters the progression features into the registries, one feature after another. Modules,
 * settings and models go in as plain types, while most rules go through RegisterRules, which
 * builds their names from a feature word and the class name.
 */
#include "framework/production/progression/RegisterProgression.h"

#include "framework/production/boost/TemporaryBoostRules.h"
#include "framework/production/expansions/GeneratorExpansionLevelCondition.h"
#include "framework/production/flying_elements/DynamicInteractiveElement.h"
#include "framework/production/flying_elements/DynamicInteractiveElementRules.h"
#include "framework/production/improvements/GeneralImprovementRules.h"
#include "framework/production/locations/PrestigeLocationReachedCondition.h"
#include "framework/production/prestige/PrestigeRules.h"
#include "framework/production/tap_events/TapEventConditions.h"
#include "framework/production/tap_events/TapEventsModule.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

// Registers each rule of the list in the order given. For the feature "Prestige", a class that
// NameOf calls PrestigesCountCondition gets a name ending in
// "Prestige.PrestigesCountConditionConfig". Renaming a rule class or changing the feature word
// therefore changes the name, and data that uses the old one no longer matches.
template <class... TRule>
void RegisterRules(const std::string& feature) {
    const std::string prefix = "com.Ostavel.HalcyraFramework." + feature + ".";
    (RuleTypes::Register<TRule>(prefix + Diagnostics::NameOf(typeid(TRule)) + "Config"), ...);
}

}

void RegisterProgression() {
    Types::Register<TemporaryBoostModule, TemporaryBoostsSettings>();
    RegisterRules<TemporaryBoostReward, TemporaryBoostPowerIncrementAction, ActivateTemporaryBoostsCondition>(
        "TemporaryBoosts");

    Types::Register<GeneratorsExpansionsModule, GeneratorsExpansionsSettings, GeneratorExpansionsController>();
    RegisterRules<GeneratorExpansionLevelCondition>("GeneratorsExpansions");

    Types::Register<GeneralImprovementsModule, GeneralImprovementsSettings>();
    RegisterRules<RestartGeneralImprovementsAction, GeneralImprovementPurchaseCondition>("GeneralImprovements");

    Types::Register<PrestigeModule, PrestigeSettings, PrestigeLocationsModule, PrestigeLocationsSettings, Location>();
    // The location condition shares the "Prestige" word with the other rules, although its module
    // is a separate one.
    RegisterRules<PrestigesCountCondition, PrestigeAvailableCondition, PrestigesRangeCondition, PrestigesDynamicValue,
                  ImprovePrestigeCurrencyRewardAction, PrestigeLocationReachedCondition>("Prestige");

    // The two tap conditions are registered as plain types along with their module, so they get no
    // name with a feature prefix here.
    Types::Register<TapEventsModule, TapEventsSettings, TapEventModel, TapEventPlayCondition, TapEventTapsCondition>();

    Types::Register<DynamicInteractiveElementsModule, DynamicInteractiveElementsSettings,
                    DynamicInteractiveElementModel, DynamicInteractiveElement>();
    RegisterRules<DynamicInteractiveElementTakeRewardCondition, ImproveDynamicInteractiveElementsRateAction>(
        "DynamicInteractiveElements");
}

}
