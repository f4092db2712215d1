/*
 * Gathers the registration functions of the framework, the kit and the game into one call, and
 * joins two lower-layer classes to the game's state. Game's constructor calls it before it mounts
 * the content and loads the first scene, since content can name the classes registered here. A new
 * module needs both its include and its call in this file, or its classes stay unknown to content.
 */
#include "app/Game.h"
#include "framework/core/RegisterCore.h"
#include "framework/production/economy/RegisterEconomy.h"
#include "framework/production/generators/RegisterGenerators.h"
#include "framework/production/progression/RegisterProgression.h"
#include "framework/production/tap_events/TapEventModel.h"
#include "framework/services/RegisterOutsideServices.h"
#include "framework/services/deals/RegisterDeals.h"
#include "framework/services/piggy_bank/RegisterPiggyBank.h"
#include "framework/services/purchases/RegisterInAppPurchases.h"
#include "game/scene/tower/RegisterTower.h"
#include "game/screens/boost_videos/RegisterBoostVideos.h"
#include "game/screens/collection/RegisterCollection.h"
#include "game/screens/daily/RegisterDailyScreens.h"
#include "game/screens/exit/RegisterExit.h"
#include "game/screens/market/RegisterMarketScreens.h"
#include "game/screens/prestige/RegisterPrestigeScreens.h"
#include "game/screens/promotions/RegisterPromotionScreens.h"
#include "game/screens/purchases/RegisterPurchaseScreens.h"
#include "game/screens/rate_us/RegisterRateUsScreen.h"
#include "game/screens/road_map/RegisterRoadMap.h"
#include "game/screens/settings/RegisterSettings.h"
#include "game/screens/shop/RegisterShopScreens.h"
#include "game/screens/special_event/RegisterSpecialEventScreens.h"
#include "game/screens/spin_wheel/RegisterSpinWheel.h"
#include "game/screens/tap_events/RegisterTapEventScreens.h"
#include "game/screens/terms/RegisterTerms.h"
#include "game/screens/watch_videos/RegisterWatchVideos.h"
#include "game/shell/analytics/RegisterAnalyticsSenders.h"
#include "game/shell/audio/RegisterGameAudio.h"
#include "game/shell/busy/RegisterBusyOverlay.h"
#include "game/shell/cards/RegisterCardPanel.h"
#include "game/shell/conditions/RegisterConditionGates.h"
#include "game/shell/currency/RegisterCounters.h"
#include "game/shell/effects/RegisterMoneyEffects.h"
#include "game/shell/links/RegisterLinks.h"
#include "game/shell/menu/RegisterMenu.h"
#include "game/shell/support/RegisterSupport.h"
#include "game/shell/tooltips/RegisterTooltips.h"
#include "game/shell/videos/RegisterVideos.h"
#include "game/state/cards/RegisterCards.h"
#include "game/state/daily/RegisterDaily.h"
#include "game/state/objectives/RegisterObjectives.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/player/RegisterGameState.h"
#include "game/state/shop/RegisterShop.h"
#include "game/state/special_event/RegisterSpecialEvent.h"
#include "game/state/videos/VideoConditions.h"
#include "game/tutorials/RegisterTutorials.h"
#include "game/tutorials/notices/RegisterNotices.h"
#include "kit/audio/RegisterAudio.h"
#include "kit/buttons/RegisterButtons.h"
#include "kit/cameras/RegisterCameras.h"
#include "kit/easing/RegisterEasing.h"
#include "kit/fitting/RegisterFitting.h"
#include "kit/input/RegisterPointerInput.h"
#include "kit/motion/RegisterMotion.h"
#include "kit/notices/RegisterNoticeKit.h"
#include "kit/outlines/RegisterOutlines.h"
#include "kit/screens/RegisterScreenKit.h"
#include "kit/screens/ViewManager.h"
#include "kit/scrolling/RegisterScrolling.h"
#include "kit/text/RegisterTextHelpers.h"
#include "kit/widgets/RegisterWidgets.h"

namespace com::Ostavel::Mirefold {

// Runs inside Game's constructor, so an exception from any of these calls ends the start: the
// constructor's handler passes it to Refuse, which rewords a DataError as damaged files and lets
// other kinds go on, after a check of the files in the case of a filesystem error.
void RegisterTypes() {
    HalcyraFramework::RegisterCore();
    HalcyraFramework::RegisterEconomy();
    HalcyraFramework::RegisterGenerators();
    HalcyraFramework::RegisterProgression();
    // An assignment among the registrations: TapEventModel belongs to the framework and
    // GameStateManager to the game, so the link is made here, where both headers are included, and
    // the framework class need not name the game's.
    HalcyraFramework::TapEventModel::IsSpecialEvent = GameStateManager::IsSpecialEvent;
    HalcyraFramework::RegisterInAppPurchases();
    HalcyraFramework::RegisterDeals();
    HalcyraFramework::RegisterPiggyBank();
    RegisterGameState();
    RegisterCards();
    RegisterDaily();
    RegisterDailyScreens();
    RegisterPrestigeScreens();
    RegisterShop();
    RegisterObjectives();
    RegisterSpecialEvent();
    RegisterVideoConditions();
    // This framework call stands apart from the group at the top. By now the Game constructor has
    // already passed the launch option to SimulatedProviders::Choose, so the choice of providers
    // is made before these services are registered.
    HalcyraFramework::RegisterOutsideServices();
    RegisterAudio();
    RegisterGameAudio();
    RegisterButtons();
    RegisterOutlines();
    RegisterCameras();
    RegisterEasing();
    RegisterFitting();
    RegisterPointerInput();
    RegisterMotion();
    RegisterNoticeKit();
    RegisterScreenKit();
    // The same kind of link as for TapEventModel: the kit's ViewManager gets its answer about
    // tutorials from the game's state without depending on it.
    ViewManager::IsTutorialActive = GameStateManager::IsTutorialActive;
    RegisterWidgets();
    RegisterScrolling();
    RegisterTextHelpers();
    RegisterTower();
    RegisterMarketScreens();
    RegisterTapEventScreens();
    RegisterWatchVideos();
    RegisterBoostVideos();
    RegisterSpinWheel();
    RegisterSpecialEventScreens();
    RegisterExit();
    RegisterMenu();
    RegisterCollection();
    RegisterBusyOverlay();
    RegisterVideos();
    RegisterCardPanel();
    RegisterPurchaseScreens();
    RegisterPromotionScreens();
    RegisterShopScreens();
    RegisterRoadMap();
    RegisterSettings();
    RegisterRateUsScreen();
    // When tutorials are skipped, Game has called AcceptTermsOfUseView::StoreAcceptance before
    // this function runs, so that call cannot count on anything registered here.
    RegisterTerms();
    RegisterCounters();
    RegisterMoneyEffects();
    RegisterConditionGates();
    RegisterLinks();
    RegisterTooltips();
    RegisterSupport();
    // DisableTutorial::Disable already holds the launch option's value at this point, as Game sets
    // it before it calls this function.
    RegisterTutorials();
    RegisterNotices();
    RegisterAnalyticsSenders();
}

}
