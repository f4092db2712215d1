/*
 * Gives the content system the types of the side panel's links and their icons, in two calls.
 */
#include "game/shell/links/RegisterLinks.h"

#include "game/shell/links/DealLinks.h"
#include "game/shell/links/FreeCurrencyPackShortcut.h"
#include "game/shell/links/LinkIcons.h"
#include "game/shell/links/ScreenLinks.h"
#include "game/shell/links/TemporaryBoostView.h"
#include "game/shell/links/WatchAdsRewardedSidePanelLink.h"

namespace com::Ostavel::Mirefold {

void RegisterLinks() {
    // TemporaryBoostView is listed with the links, though its Describe extends Behaviour and not
    // SidePanelLink, so it has no unlock condition.
    Types::Register<SidePanelLink, DailyMissionsSidePanelLink, SpinWheelSidePanelLink, ExpandGeneratorsSidePanelLink,
                    ObjectivesSidePanelLink, GlobalInfoLink, WatchAdsRewardedSidePanelLink, NoAdsDealSidePanelLink,
                    SpecialDealSidePanelLink, TemporaryBoostView>();
    Types::Register<FreeCurrencyPackShortcut, DailyMissionsIcon, SpinWheelIcon, WatchAdsRewardedIcon, DealIcon>();
}

}
