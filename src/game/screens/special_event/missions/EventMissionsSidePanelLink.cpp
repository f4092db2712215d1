/*
 * Reveals the button for the event's missions together with its side panel, and opens the missions
 * view when it is pressed. Start and Open both end in ShowLink, but only Open raises OnUnlock, so
 * listeners can tell an unlock during play from a link that was available on loading.
 */
#include "game/screens/special_event/missions/EventMissionsSidePanelLink.h"

#include "framework/core/modules/When.h"
#include "game/screens/special_event/missions/EventMissionsScreen.h"

namespace com::Ostavel::Mirefold {

void EventMissionsSidePanelLink::Describe(Type<EventMissionsSidePanelLink>& type) {
    type.Extends<ConditionGate>()
        .FromScene("eventMissionsView", &EventMissionsSidePanelLink::_eventMissionsView)
        .Field("sidePanel", &EventMissionsSidePanelLink::_sidePanel)
        .Field("eventMissionsButton", &EventMissionsSidePanelLink::_eventMissionsButton)
        .Action("ShowEventMissions", &EventMissionsSidePanelLink::ShowEventMissions);
}

void EventMissionsSidePanelLink::ShowEventMissions() {
    OnInteract.Raise();
    _eventMissionsView->Show();
}

void EventMissionsSidePanelLink::Start() {
    WhenModulesLoaded(this, [this] {
        // When Watch() returns false the link is shown at once; otherwise it stays as it is until
        // Open runs.
        if (!Watch())
            ShowLink();
    });
}

void EventMissionsSidePanelLink::Open() {
    ShowLink();
    OnUnlock.Raise(true);
}

void EventMissionsSidePanelLink::ShowLink() {
    _eventMissionsButton->SetActive(true);
    _sidePanel->SetActive(true);
}

}
