/*
 * Fills the table that links each general rule type to its stored name and to the functions that
 * write and build it. ConfigRecord::Get later searches that table by name, and Rule::GetConfig by
 * type, so registration has to come before any stored rule is read or written.
 */
#include "framework/core/rules/RegisterRules.h"

#include "framework/core/rules/conditions/CurrentSceneCondition.h"
#include "framework/core/rules/conditions/DateRangeCondition.h"
#include "framework/core/rules/conditions/DayOfWeekCondition.h"
#include "framework/core/rules/conditions/ModuleConditions.h"
#include "framework/core/rules/conditions/MultipleConditions.h"
#include "framework/core/rules/equations/FormulaEquations.h"
#include "framework/core/rules/equations/TableEquations.h"
#include "framework/core/rules/rewards/MultipleRewards.h"
#include "framework/core/rules/rewards/RandomReward.h"
#include "framework/core/rules/rewards/SelectiveReward.h"
#include "framework/core/time/CountdownTimer.h"

namespace com::Ostavel::HalcyraFramework {

// The strings are compared whole with the stored type, so they keep their "Config" ending even
// where the rule class has none. Names must also be unique: with a duplicate, the lookup would
// stop at whichever entry comes first in type order.
void RegisterRules() {
    // With a single type argument the rule is its own record. It is copied for writing, and
    // default-constructed and then filled for building.
    RuleTypes::Register<SimpleValueEquation>("com.Ostavel.HalcyraFramework.SimpleValueEquationConfig");
    RuleTypes::Register<LinearEquation>("com.Ostavel.HalcyraFramework.LinearEquationConfig");
    RuleTypes::Register<ListEquation>("com.Ostavel.HalcyraFramework.ListEquationConfig");
    RuleTypes::Register<IntFloatDictionaryEquation>("com.Ostavel.HalcyraFramework.IntFloatDictionaryEquationConfig");
    RuleTypes::Register<DoubleIntDictionaryEquation>("com.Ostavel.HalcyraFramework.DoubleIntDictionaryEquationConfig");
    RuleTypes::Register<MultipleEquation>("com.Ostavel.HalcyraFramework.MultipleEquationConfig");
    RuleTypes::Register<GeneratorCostEquation>("com.Ostavel.HalcyraFramework.GeneratorCostEquationConfig");
    RuleTypes::Register<GeneratorMaxUpgradeEquation>("com.Ostavel.HalcyraFramework.GeneratorMaxUpgradeEquationConfig");
    RuleTypes::Register<Exchange2PrestigeCurrencyEquation>(
        "com.Ostavel.HalcyraFramework.Exchange2PrestigeCurrencyEquationConfig");
    RuleTypes::Register<Prestige2ExchangeCurrencyEquation>(
        "com.Ostavel.HalcyraFramework.Prestige2ExchangeCurrencyEquationConfig");

    // Here the stored fields go into a separate record, whose Get then builds the timer.
    RuleTypes::Register<CountdownTimer, CountdownTimerConfig>("com.Ostavel.HalcyraFramework.CountdownTimerConfig");
    RuleTypes::Register<DailyTimer>("com.Ostavel.HalcyraFramework.DailyTimerConfig");
    RuleTypes::Register<FixedDateTimeTimer>("com.Ostavel.HalcyraFramework.FixedDateTimeTimerConfig");

    RuleTypes::Register<DateRangeCondition, DateRangeConditionConfig>(
        "com.Ostavel.HalcyraFramework.DateRangeConditionConfig");
    RuleTypes::Register<DayOfWeekCondition>("com.Ostavel.HalcyraFramework.DayOfWeekConditionConfig");
    RuleTypes::Register<ModuleInitializedCondition>("com.Ostavel.HalcyraFramework.ModuleInitializedConditionConfig");
    RuleTypes::Register<TutorialCompletedCondition>("com.Ostavel.HalcyraFramework.TutorialCompletedConditionConfig");
    RuleTypes::Register<MultipleConditions>("com.Ostavel.HalcyraFramework.MultipleConditionsConfig");
    // This one gets no entry in RuleTypes, so content can author it but a holder cannot name it,
    // and Rule::GetConfig throws NotImplementedError for it.
    Types::Register<CurrentSceneCondition>();

    RuleTypes::Register<MultipleRewards>("com.Ostavel.HalcyraFramework.MultipleRewardsConfig");
    RuleTypes::Register<RandomReward>("com.Ostavel.HalcyraFramework.RandomRewardConfig");
    RuleTypes::Register<SelectiveReward>("com.Ostavel.HalcyraFramework.SelectiveRewardConfig");
}

}
