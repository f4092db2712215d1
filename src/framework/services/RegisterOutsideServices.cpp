/*
 * Registers the types of the outside services in one place, grouped by service. Modules, settings,
 * providers and models go to Types by class alone, while conditions and actions go to RuleTypes
 * with a written name. Nothing is created or chosen here.
 */
#include "framework/services/RegisterOutsideServices.h"

#include "framework/services/achievements/GooglePlayAchievementsProvider.h"
#include "framework/services/ads/CompleteRewardedAdsCondition.h"
#include "framework/services/ads/mediation/IronSourceProvider.h"
#include "framework/services/ads/simulated/AdPanels.h"
#include "framework/services/ads/simulated/DummyAdsProvider.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/analytics/AttributionManager.h"
#include "framework/services/analytics/FirebaseAnalyticsProvider.h"
#include "framework/services/cloud_save/GooglePlayCloudSaveProvider.h"
#include "framework/services/leaderboards/LeaderboardsProviders.h"
#include "framework/services/notifications/FirebaseCloudMessaging.h"
#include "framework/services/notifications/NotificationsModule.h"
#include "framework/services/rate_us/RateUsModule.h"
#include "framework/services/timed_rewards/IncrementTimerActionsAction.h"
#include "platform/services/ads/HouseAdvert.h"
#include "platform/services/games/GamesList.h"
#include "platform/services/review/LocalReviewService.h"

namespace com::Ostavel::HalcyraFramework {

void RegisterOutsideServices() {
    Types::Register<AdsModule, AdsSettings, IronSrc::IronSourceProvider, HouseAdvert>();
    // Registered whatever SimulatedProviders says, since that choice is not read here.
    Types::Register<DummyAds::DummyAdsProvider, DummyAds::InterstitialAdPanel, RewardedAdPanel>();
    // The name is spelled out as text, so renaming the C++ class does not change it. It also
    // differs from the class name, ending in "ConditionConfig" instead of "Condition".
    RuleTypes::Register<CompleteRewardedAdsCondition>(
        "com.Ostavel.HalcyraFramework.Ads.CompleteRewardedAdsConditionConfig");

    Types::Register<TimerActionRewardedModule, TimerActionRewardedSettings>();
    // The same holds for this action, whose written name ends in "ActionConfig".
    RuleTypes::Register<IncrementTimerActionsAction>(
        "com.Ostavel.HalcyraFramework.TimerActionRewarded.IncrementTimerActionsActionConfig");

    Types::Register<AnalyticsManager, AttributionManager, FirebaseAnalyticsProvider>();
    Types::Register<NotificationsModule, NotificationsSettings, FirebaseCloudMessaging>();
    Types::Register<RateUsModule, RateUsSettings, ReviewSheet>();

    // AchievementModel is registered beside its module because it is an asset of its own, with
    // fields bound by its own Describe.
    Types::Register<AchievementsModule, AchievementsSettings, AchievementModel, GooglePlayAchievementsProvider>();
    Types::Register<LeaderboardsModule, LeaderboardsSettings, LeaderboardModel>();
    // Both providers are registered without a check of the platform, so their presence here does
    // not tell which one is in use.
    Types::Register<GooglePlayLeaderboardsProvider, GameCenterLeaderboardsProvider>();
    Types::Register<GamesCatalogue, GamesList, AchievementRow, ScoreRow>();
    Types::Register<CloudSaveModule, CloudSaveSettings, GooglePlayCloudSaveProvider>();
}

}
