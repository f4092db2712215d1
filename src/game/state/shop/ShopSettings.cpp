/*
 * Ties the shop's assets to the field names that content uses, and finds a currency pack or time
 * jump by its key. The key is the asset's own name, so there is no separate key field to describe.
 */
#include "game/state/shop/ShopSettings.h"

#include "engine/render/Sprite.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"
#include "game/state/FindByKey.h"
#include "game/state/cards/packs/CardsPack.h"

namespace com::Ostavel::Mirefold {

// Only the product may be left out, since a free pack has none.
void CurrencyPack::Describe(Type<CurrencyPack>& type) {
    type.Field("isFree", &CurrencyPack::_isFree)
        .Optional("iapProduct", &CurrencyPack::_iapProduct)
        .Field("currency", &CurrencyPack::_currency)
        .Field("rewardValue", &CurrencyPack::_rewardValue)
        .Field("tag", &CurrencyPack::_tag)
        .Field("icon", &CurrencyPack::_icon);
}

void TimeJump::Describe(Type<TimeJump>& type) {
    type.Field("time", &TimeJump::_time)
        .Field("price", &TimeJump::_price)
        .Field("nameTerm", &TimeJump::_nameTerm)
        .Field("icon", &TimeJump::_icon);
}

void ShopSettings::Describe(Type<ShopSettings>& type) {
    type.Field("cardsPacks", &ShopSettings::_cardsPacks)
        .Field("currencyPacks", &ShopSettings::_currencyPacks)
        .Field("timeJumps", &ShopSettings::_timeJumps);
}

CurrencyPack* ShopSettings::GetCurrencyPackByKey(std::string_view key) const {
    return FindByKey(_currencyPacks, key);
}

// TimeJumpRule keeps this key as text and looks it up here on each call, so a renamed time jump is
// no longer found under the old key.
TimeJump* ShopSettings::GetTimeJumpByKey(std::string_view key) const {
    return FindByKey(_timeJumps, key);
}

}
