/*
 * Registers the player's state types, and its conditions and reward under the names that content
 * uses for them. It then hands GameStateManager's queries to static hooks in TapEventModel and
 * AnalyticsManager, so those layers can ask without including this one.
 */
#include "game/state/player/RegisterGameState.h"

#include "framework/production/tap_events/TapEventModel.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/state/player/GameStateRules.h"
#include "game/state/player/GameStateUpgrader.h"

namespace com::Ostavel::Mirefold {

void RegisterGameState() {
    Types::Register<GameStateModule, GameStateSettings, GameStateUpgrader>();
    RuleTypes::Register<DaysPlayedCondition>("com.Ostavel.Mirefold.DaysPlayedConditionConfig");
    RuleTypes::Register<ExactDaysPlayedCondition>("com.Ostavel.Mirefold.ExactDaysPlayedConditionConfig");
    // The second type is the stored form, from which Get builds the condition.
    RuleTypes::Register<IsAPayerCondition, IsAPayerConditionConfig>("com.Ostavel.Mirefold.IsAPayerConditionConfig");
    RuleTypes::Register<RemoveAdsReward>("com.Ostavel.Mirefold.RemoveAdsRewardConfig");

    TapEventModel::IsSpecialEvent = GameStateManager::IsSpecialEvent;
    AnalyticsManager::IsSpecialEvent = GameStateManager::IsSpecialEvent;
    AnalyticsManager::IsTutorialActive = GameStateManager::IsTutorialActive;
}

}
