/*
 * Creates one local implementation for each service interface and hands it to `Services`, which
 * keeps it under the interface's type for `Services::Get` to find. It has to run before the first
 * `Get` of these interfaces, which throws while nothing is provided.
 */
#include "platform/services/LocalServices.h"

#include "platform/services/ads/LocalAdsService.h"
#include "platform/services/analytics/LocalAnalyticsService.h"
#include "platform/services/cloud/LocalSavedGamesService.h"
#include "platform/services/consent/LocalConsentService.h"
#include "platform/services/dependencies/LocalDependencyService.h"
#include "platform/services/games/LocalGamesService.h"
#include "platform/services/notifications/LocalNotificationService.h"
#include "platform/services/push/LocalPushService.h"
#include "platform/services/referrer/LocalInstallReferrerService.h"
#include "platform/services/remote_config/LocalRemoteConfigService.h"
#include "platform/services/review/LocalReviewService.h"
#include "platform/services/sign_in/LocalSignInService.h"
#include "platform/services/store/LocalStoreService.h"

namespace com::Ostavel {

// The interface is spelled out in each call because it is the key. Left to deduction, the key
// would be the local class, and `Get<IAdsService>` would still throw. A second call replaces the
// instances, and `Services` then no longer keeps alive those that earlier references point to.
void ProvideLocalServices() {
    Services::Provide<IAdsService>(std::make_shared<LocalAdsService>());
    // The constructor already works on files: it may set a long log aside and records the crash
    // report's values, so the data folder must be usable by now.
    Services::Provide<IAnalyticsService>(std::make_shared<LocalAnalyticsService>());
    Services::Provide<ISavedGamesService>(std::make_shared<LocalSavedGamesService>());
    Services::Provide<IConsentService>(std::make_shared<LocalConsentService>());
    Services::Provide<IGamesService>(std::make_shared<LocalGamesService>());
    Services::Provide<INotificationService>(std::make_shared<LocalNotificationService>());
    Services::Provide<IPushService>(std::make_shared<LocalPushService>());
    Services::Provide<IInstallReferrerService>(std::make_shared<LocalInstallReferrerService>());
    Services::Provide<IReviewService>(std::make_shared<LocalReviewService>());
    Services::Provide<IDependencyService>(std::make_shared<LocalDependencyService>());
    Services::Provide<IRemoteConfigService>(std::make_shared<LocalRemoteConfigService>());
    Services::Provide<ISignInService>(std::make_shared<LocalSignInService>());
    Services::Provide<IStoreService>(std::make_shared<LocalStoreService>());
}

}
