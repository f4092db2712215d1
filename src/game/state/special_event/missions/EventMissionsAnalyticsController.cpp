/*
 * Sends one analytics event when a mission completes and another when a set's reward is taken.
 * Start joins the static mission event at once, while the reward event belongs to the module's
 * controller and is joined in WatchRewards. Both handlers tag what they send with the index of the
 * set.
 */
#include "game/state/special_event/missions/EventMissionsAnalyticsController.h"

#include "framework/core/modules/When.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/state/special_event/missions/EventMissionsModule.h"

namespace com::Ostavel::Mirefold {

void EventMissionsAnalyticsController::Describe(Type<EventMissionsAnalyticsController>& type) {
    type.Extends<Behaviour>()
        .FromScene("analyticsManager", &EventMissionsAnalyticsController::_analyticsManager)
        .Field("eventMissionsModule", &EventMissionsAnalyticsController::_eventMissionsModule);
}

void EventMissionsAnalyticsController::Start() {
    EventMission::OnComplete.Subscribe(this, &EventMissionsAnalyticsController::EventMission_OnComplete);
    // The controller is reached through the module, so this subscription waits until the module
    // has initialized.
    WhenInitialized(this, _eventMissionsModule, &EventMissionsAnalyticsController::WatchRewards);
}

void EventMissionsAnalyticsController::EventMission_OnComplete(EventMission& mission) {
    const auto parameters = _analyticsManager->GetParametersWrapper();
    parameters->Add("missions_set_index", _eventMissionsModule->Controller().CurrentMissionsSetIndex());
    parameters->Add("mission_index", mission.Index());
    _analyticsManager->SendEvent("special_event_mission_complete", *parameters);
}

void EventMissionsAnalyticsController::WatchRewards() {
    _eventMissionsModule->Controller().OnTakeReward.Subscribe(
        this, [this](const EventMissionsSetModel& set, const CardQuantities*) {
            const auto parameters = _analyticsManager->GetParametersWrapper();
            // Taken from the set, because the controller's own index has already moved on by now:
            // after a claim of set 0 it reads 1.
            parameters->Add("missions_set_index", set.Index());
            _analyticsManager->SendEvent("special_event_missions_set_reward", *parameters);
        });
}

}
