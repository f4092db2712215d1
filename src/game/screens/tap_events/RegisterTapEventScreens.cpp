/*
 * Registers the tap events' effects, screens, views and panels with the type registry in a single
 * call.
 */
#include "game/screens/tap_events/RegisterTapEventScreens.h"

#include "engine/content/Type.h"
#include "game/screens/tap_events/EndTapEventScreen.h"
#include "game/screens/tap_events/EventTapEffect.h"
#include "game/screens/tap_events/PlayTapEventScreen.h"
#include "game/screens/tap_events/StartTapEventScreen.h"
#include "game/screens/tap_events/TapEventNoticePanel.h"
#include "game/screens/tap_events/TapEventsView.h"

namespace com::Ostavel::Mirefold {

void RegisterTapEventScreens() {
    // A new effect or play screen has to be added here. Their bases, the abstract EventTapEffect
    // and PlayTapEventScreen, are not listed themselves.
    Types::Register<BoxingBagTapEffect, EndTapEventScreen, EndTapEventView, HardCurrencyTapEventScreen,
                    MagicalDrumTapEffect, PlayTapEventView, SoftCurrencyTapEventScreen, StartTapEventScreen,
                    StartTapEventView, TapEventNoticePanel, TapEventsView>();
}

}
