/*
 * Registers the models, settings and modules behind the daily missions, the badges and the event's
 * daily gift with Types.
 */
#include "game/state/daily/RegisterDaily.h"

#include "game/state/daily/gift/EventDailyRewardModule.h"
#include "game/state/daily/missions/DailyMissionsModule.h"

namespace com::Ostavel::Mirefold {

void RegisterDaily() {
    Types::Register<DailyMissionModel, DailyMissionsSettings, DailyMissionsModule>();
    Types::Register<BadgesSettings, BadgesModule, EventDailyRewardSettings, EventDailyRewardModule>();
}

}
