/*
 * Registers the shop's views, screens, tiles and sale skins by type; it creates no objects and
 * keeps no state.
 */
#include "game/screens/shop/RegisterShopScreens.h"

#include "engine/content/Type.h"
#include "game/screens/shop/ConfirmPurchaseScreen.h"
#include "game/screens/shop/LinkToStore.h"
#include "game/screens/shop/ShopNotification.h"
#include "game/screens/shop/ShopView.h"
#include "game/screens/shop/discounts/SpecialDiscountShopHeader.h"
#include "game/screens/shop/discounts/SpecialDiscountShopSkin.h"
#include "game/screens/shop/discounts/SpecialDiscountSkinLocator.h"
#include "game/screens/shop/discounts/SpecialDiscountsShopIcon.h"
#include "game/screens/shop/offers/CurrencyPackPanel.h"
#include "game/screens/shop/offers/DealPanel.h"
#include "game/screens/shop/offers/FreeCurrencyPackPanel.h"
#include "game/screens/shop/offers/PiggyBankPanel.h"
#include "game/screens/shop/offers/TimeJumpPanel.h"

namespace com::Ostavel::Mirefold {

// A new tile or skin that content is to name needs a place in one of these lists.
void RegisterShopScreens() {
    Types::Register<ShopView, ShopScreen, ShopNotification, LinkToStore, ConfirmPurchaseView, ConfirmPurchaseScreen>();
    // ShopScreen makes the first four from prefabs, while the piggy bank's panel is already part
    // of its content.
    Types::Register<CurrencyPackPanel, FreeCurrencyPackPanel, TimeJumpPanel, DealPanel, PiggyBankPanel>();
    // Of these, ShopScreen holds only SpecialDiscountShopSkin, which it sets up before it builds
    // any section.
    Types::Register<SpecialDiscountsSkin, SpecialDiscountSkinLocator, SpecialDiscountShopSkin,
                    SpecialDiscountShopHeader, SpecialDiscountsShopIcon>();
}

}
