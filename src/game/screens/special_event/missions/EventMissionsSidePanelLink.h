#pragma once

#include "game/shell/conditions/ConditionGate.h"

namespace com::Ostavel::Mirefold {

class EventMissionsView;

/// The HUD's button for the event's missions. It shows once the modules have loaded and its condition, if it has one,
/// is complete.
class EventMissionsSidePanelLink : public ConditionGate {
public:
    static void Describe(Type<EventMissionsSidePanelLink>& type);

    void ShowEventMissions();

    /// Not for a condition that was complete on loading.
    Event<bool> OnUnlock;
    static inline Event<> OnInteract;

private:
    void Start() override;
    void Open() override;
    void ShowLink();

    Handle<EventMissionsView> _eventMissionsView;
    Handle<Node> _sidePanel;
    Handle<Node> _eventMissionsButton;
};

}
