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
    _plainTop = _shopPanel->OffsetMax().y;
    _plainBackground = _backgroundImage->GetColor();
    Dress();
    _skinLocator->OnSkinChange.Subscribe(this, &SpecialDiscountShopSkin::Dress);
}

// A sale that begins or ends while the shop is open dresses it at once: a banner that counts down a sale that is over,
// above prices that are full again, would tell the player of a price that is not in force.
void SpecialDiscountShopSkin::Dress() {
    _headerContainer->DestroyChildren();
    _headerContainer->SetActive(false);
    _shopPanel->SetOffsets(_shopPanel->OffsetMin(), {_shopPanel->OffsetMax().x, _plainTop});
    _backgroundImage->SetColor(_plainBackground);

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
