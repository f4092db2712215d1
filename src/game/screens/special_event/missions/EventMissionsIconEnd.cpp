/*
 * Waits for the event's end, then disables the icon component and puts the closing term in its
 * text.
 */
#include "game/screens/special_event/missions/EventMissionsIconEnd.h"

#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "game/screens/special_event/SpecialEventShortcut.h"
#include "game/screens/special_event/missions/EventMissionsIcon.h"
#include "game/state/special_event/SpecialEventModule.h"

namespace com::Ostavel::Mirefold {

void EventMissionsIconEnd::Describe(Type<EventMissionsIconEnd>& type) {
    type.Extends<Behaviour>()
        .Field("specialEventModule", &EventMissionsIconEnd::_specialEventModule)
        .Field("icon", &EventMissionsIconEnd::_icon)
        .Field("timeLeftText", &EventMissionsIconEnd::_timeLeftText);
}

void EventMissionsIconEnd::OnEventEnd() {
    // Disabled, the icon stops its countdown and takes its pose at rest.
    _icon->SetComponentEnabled(false);
    // Comes after the icon is disabled: a countdown still running on this text would write over
    // the term.
    _timeLeftText->SetTerm(SpecialEventShortcut::EndedTerm);
}

}
