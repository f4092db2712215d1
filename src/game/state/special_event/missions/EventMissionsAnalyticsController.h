/*
 * Declares a scene behaviour that is driven by its Start and by the events it subscribes to there,
 * and offers no calls of its own beyond Describe.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/Framework.h"

namespace com::Ostavel::HalcyraFramework::inline Analytics {
class AnalyticsManager;
}

namespace com::Ostavel::Mirefold {

class EventMission;
class EventMissionsModule;

/// Reports each finished mission of the event, and each claimed set.
class EventMissionsAnalyticsController final : public Behaviour {
public:
    static void Describe(Type<EventMissionsAnalyticsController>& type);

private:
    void Start() override;
    void EventMission_OnComplete(EventMission& mission);
    void WatchRewards();

    Handle<AnalyticsManager> _analyticsManager;
    // Not owned; filled in through the field that Describe names.
    EventMissionsModule* _eventMissionsModule = nullptr;
};

}
