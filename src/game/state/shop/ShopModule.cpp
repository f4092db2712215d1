/*
 * Hands out currency packs and time jumps, and raises an event after each. A time jump also takes
 * its price, while a pack only adds its reward. RunSetup creates the controller, so the shop can
 * be used only after it.
 */
#include "game/state/shop/ShopModule.h"

#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/generators/GeneratorsModule.h"

namespace com::Ostavel::Mirefold {

void ShopController::PurchaseCurrencyPack(CurrencyPack& pack, float multiplier) {
    pack.Currency()->Add(static_cast<float>(pack.RewardValue()) * multiplier);
    pack.Currency()->Context()->Persistence().SaveAsync();
    OnPurchaseCurrencyPack.Raise(pack, multiplier);
}

double ShopController::PurchaseTimeJump(TimeJump& jump, float multiplier) {
    // The gems paid and what the shops earned in the jump.
    SaveTransaction purchase;
    // The open transaction lets the statistics count these coins as they arrive, and it lasts
    // until the listeners below have run.
    const double earned = _generators.Controller().TimeJump(static_cast<float>(jump.Time()) * multiplier);
    jump.Price().Pay();
    jump.Price().Currency()->Context()->Persistence().Save();
    OnPurchaseTimeJump.Raise(jump, multiplier);
    return earned;
}

void ShopModule::Describe(Type<ShopModule>& type) {
    type.Field("settings", &ShopModule::_settings).Field("generatorsModule", &ShopModule::_generatorsModule);
}

void ShopModule::RunSetup(Callback callback) {
    _controller = std::make_unique<ShopController>(*_generatorsModule);
    // The callback runs a frame later, when the controller already exists.
    Routines::OnNextFrame(this, std::move(callback));
}

}
