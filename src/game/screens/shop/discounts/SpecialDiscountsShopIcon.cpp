/*
 * Swaps the shop icon and its discount label to match the locator's current skin. Start remembers
 * the authored sprite, applies the skin once and then again on each skin change.
 */
#include "game/screens/shop/discounts/SpecialDiscountsShopIcon.h"

#include "game/screens/shop/discounts/SpecialDiscountSkinLocator.h"

namespace com::Ostavel::Mirefold {

void SpecialDiscountsShopIcon::Describe(Type<SpecialDiscountsShopIcon>& type) {
    type.Extends<Behaviour>()
        .FromScene("skinLocator", &SpecialDiscountsShopIcon::_skinLocator)
        .Field("shopIcon", &SpecialDiscountsShopIcon::_shopIcon)
        .Field("offLabel", &SpecialDiscountsShopIcon::_offLabel);
}

void SpecialDiscountsShopIcon::Start() {
    // Taken before the first SetShopIcon, which compares with it and falls back to it.
    _originalSprite = _shopIcon->GetSprite();
    SetShopIcon();
    _skinLocator->OnSkinChange.Subscribe(this, &SpecialDiscountsShopIcon::SetShopIcon);
}

void SpecialDiscountsShopIcon::SetShopIcon() {
    const SpecialDiscountsSkin* skin = _skinLocator->CurrentSpecialDiscountSkin();
    // Already plain: returning here leaves the label as it stands.
    if (!skin && _shopIcon->GetSprite() == _originalSprite)
        return;
    const bool isLabelled = skin && skin->UseOffLabelOnShopIcon();
    _shopIcon->SetSprite(skin && skin->HasShopIcon() ? skin->ShopIcon() : _originalSprite);
    _offLabel->SetSprite(isLabelled ? skin->OffLabel() : nullptr);
    _offLabel->SetActive(isLabelled);
}

}
