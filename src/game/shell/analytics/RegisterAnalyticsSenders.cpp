/*
 * Registers the concrete analytics senders with the type system in a single list. A new sender has
 * to be added here before content can use it; the shared base AnalyticsSender is not listed.
 */
#include "game/shell/analytics/RegisterAnalyticsSenders.h"

#include "game/shell/analytics/FeatureAnalytics.h"
#include "game/shell/analytics/VirtualCurrencyAnalyticsController.h"

namespace com::Ostavel::Mirefold {

void RegisterAnalyticsSenders() {
    Types::Register<RoadMapAnalytics, AdsAnalyticsController, DailyMissionsAnalyticsController, FtueAnalyticsController,
                    GeneralImprovementsAnalyticsController, InAppPurchasesAnalyticsController, LevelAnalyticsController,
                    SpecialEventAnalyticsController, TapEventsAnalyticsController,
                    VirtualCurrencyAnalyticsController>();
}

}
