/*
 * Registers the daily missions screen with its view and rows, and the event's daily reward screen
 * with its view.
 */
#include "game/screens/daily/RegisterDailyScreens.h"

#include "game/screens/daily/DailyMissionsScreen.h"
#include "game/screens/daily/EventDailyRewardScreen.h"
#include "game/screens/daily/MissionPanel.h"

namespace com::Ostavel::Mirefold {

void RegisterDailyScreens() {
    Types::Register<DailyMissionsScreen, DailyMissionsView, MissionPanel>();
    Types::Register<EventDailyRewardScreen, EventDailyRewardView>();
}

}
