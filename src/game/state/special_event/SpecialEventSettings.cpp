/*
 * Ties the event's timing, theme, scene and currencies to the names that content uses.
 */
#include "game/state/special_event/SpecialEventSettings.h"

namespace com::Ostavel::Mirefold {

void SpecialEventSettings::Describe(Type<SpecialEventSettings>& type) {
    // The duration matters only when the clock starts on entry; from that entry on, the end date
    // no longer decides when the player's event ends.
    type.Extends<PersistenceSettings>()
        .Field("startEventMode", &SpecialEventSettings::_startEventMode)
        .Field("duration", &SpecialEventSettings::_duration)
        .Field("begin", &SpecialEventSettings::_begin)
        .Field("end", &SpecialEventSettings::_end)
        .Field("badge", &SpecialEventSettings::_badge)
        .Field("scene", &SpecialEventSettings::_scene)
        .Field("autoShowNoticeDelay", &SpecialEventSettings::_autoShowNoticeDelay)
        .Field("exchangeCurrency", &SpecialEventSettings::_exchangeCurrency)
        .Field("rewardCurrency", &SpecialEventSettings::_rewardCurrency);
}

}
