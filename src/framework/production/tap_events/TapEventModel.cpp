/*
 * Binds the authored fields of a tap event to their names in the data, resets what changes during
 * a game and builds its text keys. The modifiers, the record and the plays are not bound here,
 * since they come from cards and from the save.
 */
#include "framework/production/tap_events/TapEventModel.h"

#include "engine/localization/Localization.h"

#include <fmt/format.h>

namespace com::Ostavel::HalcyraFramework::inline TapEvents {

void TapEventModel::Describe(Type<TapEventModel>& type) {
    type.Field("type", &TapEventModel::_type)
        .Field("currency", &TapEventModel::_currency)
        .Field("videoRewardMultiplier", &TapEventModel::_videoRewardMultiplier)
        .Field("unlockCondition", &TapEventModel::_unlockCondition)
        .Field("tapFactor", &TapEventModel::_tapFactor)
        .Field("chance", &TapEventModel::_chance)
        .Field("firstEventWaitDuration", &TapEventModel::_firstEventWaitDuration)
        .Field("waitDuration", &TapEventModel::_waitDuration)
        .Field("eventDuration", &TapEventModel::_eventDuration)
        .Field("analyticsKey", &TapEventModel::_analyticsKey)
        .Field("characterSprite", &TapEventModel::_characterSprite)
        .Field("noticeIcon", &TapEventModel::_noticeIcon)
        .Field("hitSoundEvent", &TapEventModel::_hitSoundEvent)
        .Field("screen", &TapEventModel::_screen);
}

// The figures need a plain reset because their setters only raise them: with 40 left over,
// SetRecord(25) would keep 40.
void TapEventModel::Init() {
    _modifiers = {};
    _record = 0;
    _played = 0;
}

// For the key "Fish" and the text "Name" this looks up "TapEvent_Fish_Name", or
// "SpecialEvent/TapEvent_Fish_Name" during a special event.
std::string TapEventModel::Translate(std::string_view text) const {
    return Localization::Translate(
        fmt::format("{}TapEvent_{}_{}", IsSpecialEvent() ? "SpecialEvent/" : "", Key(), text));
}

}
