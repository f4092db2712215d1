#include "game/screens/shop/discounts/SpecialDiscountShopSkin.h"

#include "engine/ui/Image.h"
#include "game/screens/shop/discounts/SpecialDiscountShopHeader.h"
#include "game/screens/shop/discounts/SpecialDiscountSkinLocator.h"

namespace com::Ostavel::Mirefold {

void SpecialDiscountShopSkin::Describe(Type<SpecialDiscountShopSkin>& type) {
    type.Extends<Behaviour>()
        .FromScene("skinLocator", &SpecialDiscountShopSkin::_skinLocator)
        .Field("shopPanel", &SpecialDiscountShopSkin::_shopPanel)
        .Field("headerContainer", &SpecialDiscountShopSkin::_headerContainer)
        .Field("backgroundImage", &SpecialDiscountShopSkin::_backgroundImage);
}

void SpecialDiscountShopSkin::Setup() {
    const SpecialDiscountsSkin* skin = _skinLocator->CurrentSpecialDiscountSkin();
    if (!skin)
        return;
    if (const DiscountController* discount = _skinLocator->CurrentDiscount(); discount && skin->HasShopHeader()) {
        _shopPanel->SetOffsets(_shopPanel->OffsetMin(), {_shopPanel->OffsetMax().x, SHOP_PANEL_DISCOUNT_POSITION_TOP});
        skin->GetShopHeader().Instantiate<SpecialDiscountShopHeader>(_headerContainer).Setup(*skin, *discount);
        _headerContainer->SetActive(true);
    }
    if (skin->HasShopBackgroundColor())
        _backgroundImage->SetColor(skin->ShopBackgroundColor());
}

}
