/*
 * Turns each completed mission into a notice, unless a reward can now be taken. The handler stores
 * the number left and requests the notice a frame later, and Refresh writes the stored number into
 * the text.
 */
#include "game/screens/special_event/missions/EventMissionsNoticePanel.h"

#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "framework/core/modules/When.h"
#include "game/state/special_event/missions/EventMissionsModule.h"

namespace com::Ostavel::Mirefold {

void EventMissionsNoticePanel::Describe(Type<EventMissionsNoticePanel>& type) {
    type.Extends<NoticePanel>()
        .Field("eventMissionsModule", &EventMissionsNoticePanel::_eventMissionsModule)
        .Field("messageText", &EventMissionsNoticePanel::_messageText);
}

void EventMissionsNoticePanel::Start() {
    WhenInitialized(this, _eventMissionsModule, [this] {
        _eventMissionsModule->Controller().OnMissionComplete.Subscribe(
            this, &EventMissionsNoticePanel::Missions_OnMissionComplete);
    });
}

void EventMissionsNoticePanel::Refresh() {
    _messageText->SetText(Localization::Translate("SpecialEvent/Missions_Notice", _missionsLeft));
}

void EventMissionsNoticePanel::Missions_OnMissionComplete() {
    const EventMissionsController& missions = _eventMissionsModule->Controller();
    if (missions.CanTakeReward())
        return;
    // Stored at once and not in the request: if two missions complete in one frame, leaving 3 and
    // then 2, both requests find 2.
    _missionsLeft = missions.MissionsLeft();
    // By then a reveal that the same tap opens has switched the notices off.
    Routines::OnNextFrame(this, [this] { Request(); });
}

}
