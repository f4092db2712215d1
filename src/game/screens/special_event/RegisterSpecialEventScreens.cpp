/*
 * Registers the special event's behaviours, screens and views with the type registry in one call,
 * grouped by the part of the event they serve. Countdown has no entry because it is a free
 * function and not a type.
 */
#include "game/screens/special_event/RegisterSpecialEventScreens.h"

#include "engine/content/Type.h"
#include "game/screens/special_event/JumpAnimation.h"
#include "game/screens/special_event/SpecialEventEndScreen.h"
#include "game/screens/special_event/SpecialEventEnterAutoShow.h"
#include "game/screens/special_event/SpecialEventEnterButton.h"
#include "game/screens/special_event/SpecialEventEnterScreen.h"
#include "game/screens/special_event/SpecialEventExitScreen.h"
#include "game/screens/special_event/SpecialEventMenuIcon.h"
#include "game/screens/special_event/SpecialEventShortcut.h"
#include "game/screens/special_event/missions/EventMissionPanel.h"
#include "game/screens/special_event/missions/EventMissionsIcon.h"
#include "game/screens/special_event/missions/EventMissionsIconEnd.h"
#include "game/screens/special_event/missions/EventMissionsNoticePanel.h"
#include "game/screens/special_event/missions/EventMissionsScreen.h"
#include "game/screens/special_event/missions/EventMissionsSetCompletedScreen.h"
#include "game/screens/special_event/missions/EventMissionsSetPanel.h"
#include "game/screens/special_event/missions/EventMissionsSidePanelLink.h"

namespace com::Ostavel::Mirefold {

void RegisterSpecialEventScreens() {
    // Nothing checks these lists against the headers: a new type that is left out still compiles,
    // but stays unregistered.
    Types::Register<SpecialEventEnterAutoShow, SpecialEventEnterButton, SpecialEventEnterScreen,
                    SpecialEventEnterView>();
    // A screen and the view that opens it are two types with a Describe each, so both need an
    // entry even where one header declares them.
    Types::Register<SpecialEventEndScreen, SpecialEventEndView>();
    Types::Register<JumpAnimation, SpecialEventExitScreen, SpecialEventExitView, SpecialEventMenuIcon,
                    SpecialEventMenuView, SpecialEventShortcut>();
    // The mission types are listed apart from the popups above, yet belong to the same call.
    Types::Register<EventMissionPanel, EventMissionsIcon, EventMissionsIconEnd, EventMissionsNoticePanel,
                    EventMissionsScreen, EventMissionsSetCompletedScreen, EventMissionsSetCompletedView,
                    EventMissionsSetPanel, EventMissionsSidePanelLink, EventMissionsView>();
}

}
