/*
 * Names the authored fields of missions, sets and settings, so that content can fill them in.
 */
#include "game/state/special_event/missions/EventMissionsSettings.h"

#include "engine/render/Sprite.h"

namespace com::Ostavel::Mirefold {

void EventMissionModel::Describe(Type<EventMissionModel>& type) {
    type.Field("icon", &EventMissionModel::_icon).Field("completeCondition", &EventMissionModel::_completeCondition);
}

void EventMissionsSetModel::Describe(Type<EventMissionsSetModel>& type) {
    // The set's index is not a field here: the controller numbers the sets by position when it is
    // constructed, so reordering them in content renumbers them.
    type.Extends<Prize>().Field("missions", &EventMissionsSetModel::_missions);
}

void EventMissionsSettings::Describe(Type<EventMissionsSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("missionsSets", &EventMissionsSettings::_missionsSets)
        .Field("cooldownDuration", &EventMissionsSettings::_cooldownDuration)
        .Field("rewardCurrency", &EventMissionsSettings::_rewardCurrency);
}

}
