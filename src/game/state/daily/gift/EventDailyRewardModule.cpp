/*
 * Describes the fields of the daily gift's settings and module, and fills its save data from the
 * running controller.
 */
#include "game/state/daily/gift/EventDailyRewardModule.h"

#include "framework/core/time/TimeHelper.h"
#include "game/state/cards/packs/CardsPacksModule.h"

namespace com::Ostavel::Mirefold {

void EventDailyRewardSettings::Describe(Type<EventDailyRewardSettings>& type) {
    // The fields of the base settings are described along with these.
    type.Extends<PersistenceSettings>()
        .Field("begin", &EventDailyRewardSettings::_begin)
        .Field("end", &EventDailyRewardSettings::_end)
        .Field("resetTime", &EventDailyRewardSettings::_resetTime)
        .Field("cardsPackReward", &EventDailyRewardSettings::_cardsPackReward)
        .Field("badgePosition", &EventDailyRewardSettings::_badgePosition);
}

void EventDailyRewardSaveData::Fill(const EventDailyRewardModule& context) {
    // The controller keeps its deadline on the real-time clock. It is stored as a timestamp, and
    // Join converts it back at the next start.
    nextRewardTimestamp = TimeHelper::RealTimeToTimestamp(context.Controller().NextRewardEndTime());
}

void EventDailyRewardModule::Describe(Type<EventDailyRewardModule>& type) {
    type.Extends<ControlledModule>()
        .Field("badges", &EventDailyRewardModule::_badges)
        .Field("cardsPacks", &EventDailyRewardModule::_cardsPacks);
}

}
