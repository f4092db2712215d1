/*
 * Holds the shop's modules for its screen and opens the shop by itself for a sales link. A link
 * passes through FollowLink, waits for the modules to load and then for the view stack to be free,
 * and only then asks the menu for the shop tab.
 */
#include "game/screens/shop/ShopView.h"

#include "engine/scene/Scenes.h"
#include "framework/core/modules/When.h"
#include "framework/services/deals/DealsModule.h"
#include "framework/services/piggy_bank/PiggyBankModule.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/screens/purchases/InAppPurchaseView.h"
#include "game/screens/road_map/RoadMapView.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "game/state/shop/ShopModule.h"
#include "platform/device/Device.h"

namespace com::Ostavel::Mirefold {

void ShopView::Describe(Type<ShopView>& type) {
    type.Extends<ScreenView>()
        .Field("shopModule", &ShopView::_shopModule)
        .Optional("freeHardCurrencyPackModule", &ShopView::_freeHardCurrencyPackModule)
        .Field("cardsPacksModule", &ShopView::_cardsPacksModule)
        .Optional("dealsModule", &ShopView::_dealsModule)
        .Optional("noAdsDeal", &ShopView::_noAdsDeal)
        .Optional("piggyBankModule", &ShopView::_piggyBankModule)
        .FromScene("inAppPurchaseView", &ShopView::_inAppPurchaseView);
}

InAppPurchaseView& ShopView::GetInAppPurchaseView() const {
    return *_inAppPurchaseView;
}

void ShopView::SetEnabled(bool enabled) {
    // Raised only on a real change, so setting the same value twice tells subscribers nothing.
    if (std::exchange(_enabled, enabled) != enabled)
        OnEnableChange.Raise();
}

void ShopView::Start() {
    Device::OnLinkActivated.Subscribe(this, &ShopView::FollowLink);
    // The link that started the program may have come before this subscription, so it is fetched
    // and put through the same check.
    FollowLink(Device::LaunchLink());
}

void ShopView::FollowLink(const std::string& url) {
    // Judged when the link arrives: one that comes while the shop is off is dropped, not kept for
    // later.
    if (!_enabled || url.find("sales") == std::string::npos)
        return;
    WhenModulesLoaded(this, [this] {
        // The road map's panel is not on the stack, but it covers the menu all the same.
        const Handle<RoadMapView> roadMap = Scenes::Find<RoadMapView>();
        // The handle is tested each time the condition runs, since the scene may have no road map.
        const StackWait wait{.delay = 0.5, .afterAnnounced = true, .afterTutorial = true, .alsoWhile = [roadMap] {
                                 return roadMap && roadMap->HasScreen();
                             }};
        ViewManager::WhenStackIsEmpty(this, wait, [this] { Menu().ShowStoreView(); });
    });
}

}
