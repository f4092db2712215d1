/*
 * Makes the generator types known to the type registry and their rules to the rule registry, each
 * rule under a fixed name. Content can name them only once this has run.
 */
#include "framework/production/generators/RegisterGenerators.h"

#include "framework/production/generators/rules/GeneratorActions.h"
#include "framework/production/generators/rules/GeneratorLevelCondition.h"
#include "framework/production/generators/rules/GeneratorUpgradeCondition.h"
#include "framework/production/generators/rules/IncomeRules.h"
#include "framework/production/generators/rules/TimeJumpReward.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

void RegisterGenerators() {
    Types::Register<GeneratorModel, GeneratorsSettings, GeneratorsModule>();

    // The string does not follow the C++ name: renaming the class leaves content as it is, while a
    // changed string no longer matches content that uses the old one. The rule names here all end
    // in Config, which the classes do not.
    RuleTypes::Register<GeneratorLevelCondition>(
        "com.Ostavel.HalcyraFramework.Generators.GeneratorLevelConditionConfig");
    RuleTypes::Register<GeneratorUpgradeCondition>(
        "com.Ostavel.HalcyraFramework.Generators.GeneratorUpgradeConditionConfig");
    RuleTypes::Register<IncomePerSecondCondition>(
        "com.Ostavel.HalcyraFramework.Generators.IncomePerSecondConditionConfig");
    RuleTypes::Register<IncomePerSecondDynamicValue>(
        "com.Ostavel.HalcyraFramework.Generators.IncomePerSecondDynamicValueConfig");
    RuleTypes::Register<TimeJumpReward>("com.Ostavel.HalcyraFramework.Generators.TimeJumpRewardConfig");
    // This action and the rate and upgrade cost ones below change the generators' controller,
    // while the two offline ones change the offline controller.
    RuleTypes::Register<ImproveGeneratorsIncomeAction>(
        "com.Ostavel.HalcyraFramework.Generators.ImproveGeneratorsIncomeActionConfig");
    RuleTypes::Register<ImproveGeneratorsRateAction>(
        "com.Ostavel.HalcyraFramework.Generators.ImproveGeneratorsRateActionConfig");
    RuleTypes::Register<ImproveGeneratorsUpgradeCostAction>(
        "com.Ostavel.HalcyraFramework.Generators.ImproveGeneratorsUpgradeCostActionConfig");
    RuleTypes::Register<ImproveOfflineRewardAction>(
        "com.Ostavel.HalcyraFramework.Generators.ImproveOfflineRewardActionConfig");
    RuleTypes::Register<OfflineTimeIncrementAction>(
        "com.Ostavel.HalcyraFramework.Generators.OfflineTimeIncrementActionConfig");
    // Unlike the actions above, this one declares no fields of its own.
    RuleTypes::Register<RestartGeneratorsAction>(
        "com.Ostavel.HalcyraFramework.Generators.RestartGeneratorsActionConfig");
}

}
