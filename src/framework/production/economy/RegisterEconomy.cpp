/*
 * Registers the economy's assets, its upgrader and its rules, so that content can refer to them.
 * Types takes the classes alone, while RuleTypes pairs a rule with its config class and a full
 * name given as text.
 */
#include "framework/production/economy/RegisterEconomy.h"

#include "framework/production/economy/legacy/CurrencyIndexToKeysUpgrader.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/production/economy/rules/CurrencyValueCondition.h"
#include "framework/production/economy/rules/ImproveCurrencyPriceAction.h"
#include "framework/production/economy/rules/SetCurrencyValueAction.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

void RegisterEconomy() {
    Types::Register<CurrencyModel, CurrencyController, EconomySettings, EconomyModule>();
    Types::Register<Mirefold::Deprecated::CurrencyIndexToKeysUpgrader>();

    // The name is text, so it does not follow when the class is renamed or moved, and content that
    // uses it relies on its staying the same.
    RuleTypes::Register<CurrencyValueCondition, CurrencyValueConditionConfig>(
        "com.Ostavel.HalcyraFramework.Economy.CurrencyValueConditionConfig");
    RuleTypes::Register<SetCurrencyValueAction, SetCurrencyValueActionConfig>(
        "com.Ostavel.HalcyraFramework.Economy.SetCurrencyValueActionConfig");
    RuleTypes::Register<ImproveCurrencyPriceAction, ImproveCurrencyPriceActionConfig>(
        "com.Ostavel.HalcyraFramework.Economy.ImproveCurrencyPriceActionConfig");
    RuleTypes::Register<CurrencyReward, CurrencyRewardConfig>(
        "com.Ostavel.HalcyraFramework.Economy.CurrencyRewardConfig");
}

}
