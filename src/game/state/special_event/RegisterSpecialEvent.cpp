/*
 * Registers the event's modules, settings, mission types and ended condition, so that content can
 * refer to them.
 */
#include "game/state/special_event/RegisterSpecialEvent.h"

#include "game/state/special_event/SpecialEventEndedCondition.h"
#include "game/state/special_event/SpecialEventModule.h"
#include "game/state/special_event/missions/EventMissionsAnalyticsController.h"
#include "game/state/special_event/missions/EventMissionsModule.h"

namespace com::Ostavel::Mirefold {

void RegisterSpecialEvent() {
    Types::Register<SpecialEventModule, SpecialEventSettings>();
    Types::Register<EventMissionsModule, EventMissionsSettings, EventMissionModel, EventMissionsAnalyticsController>();
    // The condition goes by this string, which differs from the class name; stored rules depend on
    // the string staying unchanged.
    RuleTypes::Register<SpecialEventEndedCondition>("com.Ostavel.Mirefold.SpecialEventEndedConditionConfig");
}

}
