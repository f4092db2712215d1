/*
 * Keeps the current discount and its skin in step with the purchases module. Once that module is
 * initialized the choice is made, and it is made again when a discount begins or the chosen
 * registered one ends. SetCurrent stores the pair and tells listeners through OnSkinChange, which
 * also serves the price buttons as their look change.
 */
#include "game/screens/shop/discounts/SpecialDiscountSkinLocator.h"

#include "framework/core/log/Log.h"
#include "framework/core/modules/When.h"
#include "framework/services/purchases/InAppPurchasesModule.h"

namespace com::Ostavel::Mirefold {
namespace {

SpecialDiscountsSkin& DefaultSkin() {
    return Resources::Get<SpecialDiscountsSkin>("Default");
}

}

void SpecialDiscountSkinLocator::Describe(Type<SpecialDiscountSkinLocator>& type) {
    type.Extends<Behaviour>()
        .Field("registeredSkins", &SpecialDiscountSkinLocator::_registeredSkins)
        .Field("inAppPurchasesModule", &SpecialDiscountSkinLocator::_inAppPurchasesModule);
}

DiscountController* SpecialDiscountSkinLocator::CurrentDiscount() const {
    return _currentDiscount;
}

void SpecialDiscountSkinLocator::Start() {
    WhenInitialized(this, _inAppPurchasesModule, &SpecialDiscountSkinLocator::Init);
}

void SpecialDiscountSkinLocator::Init() {
    SetCurrentSpecialEventSkin();
    _inAppPurchasesModule->DiscountsController().OnDiscountBegin.Subscribe(
        this, &SpecialDiscountSkinLocator::SetCurrentSpecialEventSkin);
}

void SpecialDiscountSkinLocator::SetCurrentSpecialEventSkin() {
    // The old choice is let go first, so choosing the same discount again does not leave two
    // subscriptions to its end.
    if (_currentDiscount)
        _currentDiscount->OnDiscountEnd.UnsubscribeAll(this);
    const auto running = _inAppPurchasesModule->DiscountsController().GetCurrentDiscounts();
    // The order of the running discounts decides among the registered ones. With A and B running
    // and B alone registered, B wins though A comes first.
    const auto registered = std::ranges::find_if(running, [this](const DiscountController* discount) {
        return std::ranges::count(_registeredSkins, discount->Model().Key()) > 0;
    });
    if (registered == running.end()) {
        running.empty() ? SetCurrent(nullptr, nullptr) : SetCurrent(running.front(), &DefaultSkin());
        return;
    }

    DiscountController& discount = **registered;
    auto* skin = Resources::Find<SpecialDiscountsSkin>(discount.Model().Key());
    if (!skin) {
        _currentDiscount = nullptr;
        Log::Error("Skin {0} is registered but it does NOT exist", discount.Model().Key());
        return;
    }
    discount.OnDiscountEnd.Subscribe(this, &SpecialDiscountSkinLocator::SetCurrentSpecialEventSkin);
    SetCurrent(&discount, skin);
}

void SpecialDiscountSkinLocator::SetCurrent(DiscountController* discount, SpecialDiscountsSkin* skin) {
    _currentDiscount = discount;
    // Both fields are already new when the listeners are called, and setting the same skin again
    // raises nothing.
    if (std::exchange(_currentSpecialDiscountSkin, skin) != skin)
        OnSkinChange.Raise();
}

// The price buttons may ask for a label and a rounding step with no sale on, hence the fallback.
const SpecialDiscountsSkin& SpecialDiscountSkinLocator::SkinForPrices() const {
    return _currentSpecialDiscountSkin ? *_currentSpecialDiscountSkin : DefaultSkin();
}

}
