/*
 * Turns the controller's state into save data and starts the controller when the module
 * initializes. Fill is the counterpart of what the controller's constructor and Init read back.
 */
#include "game/state/special_event/missions/EventMissionsModule.h"

#include "framework/core/time/TimeHelper.h"
#include "game/state/cards/packs/CardsPacksModule.h"

namespace com::Ostavel::Mirefold {

void EventMissionsSaveData::Fill(const EventMissionsModule& module) {
    const EventMissionsController& missions = module.Controller();
    *this = {missions.CurrentMissionsSetIndex(), 0, std::nullopt};
    if (missions.IsCooldownActive()) {
        // Stored as a timestamp; the controller's constructor converts it back to the real-time
        // clock.
        NextMissionTimestamp = TimeHelper::RealTimeToTimestamp(missions.NextMissionTime());
    } else if (!missions.CurrentMissions().empty()) {
        // Missions stays empty during a cooldown and after a load with all sets done.
        Missions.emplace();
        for (const auto& mission : missions.CurrentMissions())
            Missions->push_back(mission->GetData());
    }
}

void EventMissionsModule::Describe(Type<EventMissionsModule>& type) {
    type.Extends<ControlledModule>().Field("cardsPack", &EventMissionsModule::_cardsPack);
}

void EventMissionsModule::RunInit(Callback callback) {
    Controller().Init();
    Routines::OnNextFrame(this, std::move(callback));
}

}
