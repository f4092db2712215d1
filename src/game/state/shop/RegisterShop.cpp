/*
 * Registers the shop's types, then its action and condition under the names content uses, which
 * need not change when a class is renamed.
 */
#include "game/state/shop/RegisterShop.h"

#include "game/state/shop/NotEnoughCurrencyFactory.h"
#include "game/state/shop/ShopRules.h"

namespace com::Ostavel::Mirefold {

void RegisterShop() {
    Types::Register<CurrencyPack, TimeJump, ShopSettings, ShopModule, NotEnoughCurrencyFactory, CurrencyPackReward>();
    RuleTypes::Register<ImproveTimeJumpPriceAction>("com.Ostavel.Mirefold.ImproveTimeJumpPriceActionConfig");
    RuleTypes::Register<PurchaseTimeJumpCondition>("com.Ostavel.Mirefold.PurchaseTimeJumpConditionConfig");
}

}
