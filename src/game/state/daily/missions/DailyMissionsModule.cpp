/*
 * Fills the save data from the running day and describes the module's pack field for loading.
 */
#include "game/state/daily/missions/DailyMissionsModule.h"

#include "framework/core/time/TimeHelper.h"
#include "game/state/cards/packs/CardsPacksModule.h"

namespace com::Ostavel::Mirefold {

void DailyMissionsSaveData::Fill(const DailyMissionsModule& context) {
    const DailyMissionsController& day = context.Controller();
    currentMissions.emplace();
    // Follows each pointer untested, so the day must be fully dealt; the controller's Save holds
    // back until it is.
    for (const auto& mission : day.CurrentMissions())
        currentMissions->push_back(mission->ToData());
    rewardClaimed = day.RewardClaimed();
    // Init turns this back into real time.
    currentMissionsEndTimestamp = TimeHelper::RealTimeToTimestamp(day.CurrentMissionsEndTime());
}

void DailyMissionsModule::Describe(Type<DailyMissionsModule>& type) {
    type.Extends<ControlledModule>().Field("cardsPackModule", &DailyMissionsModule::_cardsPackModule);
}

}
