/*
 * Shows the price of a store product and starts its purchase, switching between full and sale
 * price as discounts come and go. Setup binds the button to a product and subscribes it to the
 * discount, the sale's look and, if need be, the store's connection. Those events lead to
 * ShowDiscount or WritePrices, which redraw from the product's current state. The flag that
 * ShowDiscount stores also decides what Purchase sells, so the price on show and the product sold
 * go together.
 */
#include "game/screens/purchases/PurchaseButton.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "kit/buttons/Button.h"

#include <fmt/core.h>

namespace com::Ostavel::Mirefold {

void PurchaseButton::Describe(Type<PurchaseButton>& type) {
    type.Extends<Behaviour>()
        .Field("button", &PurchaseButton::_button)
        .Field("mainPricePanel", &PurchaseButton::_mainPricePanel)
        .Field("mainPriceText", &PurchaseButton::_mainPriceText)
        .Field("discountPricePanel", &PurchaseButton::_discountPricePanel)
        .Field("discountPriceText", &PurchaseButton::_discountPriceText)
        .Field("discountPriceBeforeText", &PurchaseButton::_discountPriceBeforeText)
        .Field("useStrikethroughColor", &PurchaseButton::_useStrikethroughColor)
        .Field("strikethroughColor", &PurchaseButton::_strikethroughColor)
        .Field("discountPriceOffLabel", &PurchaseButton::_discountPriceOffLabel)
        .Field("discountPriceOffLabelText", &PurchaseButton::_discountPriceOffLabelText);
}

// Counts the steps in the ratio, rounds that to a whole number and multiplies back. With steps of
// 5, a ratio of 0.33 is 6.6 steps, rounded to 7, so 35; 0.125 is 2.5 steps, which goes to the even
// 2, so 10.
int PurchaseButton::GetRoundedPercent(float discountRatio, int round) {
    return Saturate<int>(std::nearbyint(100.0f / static_cast<float>(round) * discountRatio)) * round;
}

void PurchaseButton::Setup(InAppPurchaseView& inAppPurchaseView, InAppPurchaseProduct& iapProduct,
                           InAppPurchaseView::EndCallback purchaseEndCallback,
                           GetDeferredPurchaseEventHandler getDeferredPurchaseCallback) {
    _inAppPurchasesView = &inAppPurchaseView;
    // Must run while the pointer still names the former product, or that one would go on redrawing
    // this button. It also keeps a second Setup with the same product from subscribing twice.
    if (_iapProduct)
        _iapProduct->OnCurrentDiscountChange.UnsubscribeAll(this);
    _iapProduct = &iapProduct;
    _purchaseEndCallback = std::move(purchaseEndCallback);
    _getDeferredPurchaseCallback = std::move(getDeferredPurchaseCallback);
    // Needs the product set above, and draws the present state, since the events report only later
    // changes.
    ShowDiscount();
    iapProduct.OnCurrentDiscountChange.Subscribe(this, &PurchaseButton::ShowDiscount);
    // A sale that ends under another one that covers the product leaves the product on sale, in the other's look.
    if (auto* look = Scenes::Find<IDiscountLook>()) {
        look->OnLookChange().UnsubscribeAll(this);
        look->OnLookChange().Subscribe(this, &PurchaseButton::ShowDiscount);
    }

    IInAppPurchasesProvider& store = inAppPurchaseView.GetInAppPurchasesModule().Controller();
    // Drops a subscription left by an earlier Setup that was still waiting for the store. Prices
    // written before the connection are written once more when it comes.
    store.OnConnect.UnsubscribeAll(this);
    if (!store.IsConnected())
        store.OnConnect.SubscribeOnce(this, &PurchaseButton::WritePrices);
}

// A sale that begins or ends while the button is in sight changes what it shows and what it sells at once: a shop left
// open would otherwise sell at a price no longer in force, or at the full price through a sale.
void PurchaseButton::ShowDiscount() {
    // Kept in a field because WritePrices and Purchase both go by it.
    _isCoveredByDiscount = _iapProduct->IsCoveredByDiscount();
    _mainPricePanel->SetActive(!_isCoveredByDiscount);
    _discountPricePanel->SetActive(_isCoveredByDiscount);
    // With no discount or no look in the scene, the label's sprite and the rounding step stay as
    // they were.
    if (const auto* look = _isCoveredByDiscount ? Scenes::Find<IDiscountLook>() : nullptr) {
        _discountPriceOffLabel->SetSprite(look->OffLabel());
        _discountPriceOffLabel->SetColor({1, 1, 1, 1});
        _round = look->Round();
    }
    WritePrices();
}

void PurchaseButton::Purchase() {
    // Goes by the stored flag and doesn't ask the product again, so the player is charged for what
    // the button displays. The callbacks are passed on without being moved out, so a retry after a
    // failure still has them.
    _inAppPurchasesView->Purchase(_isCoveredByDiscount ? _iapProduct->DiscountProductData()
                                                       : _iapProduct->MainProductData(),
                                  _purchaseEndCallback, _getDeferredPurchaseCallback);
}

bool PurchaseButton::Enabled() const {
    return _button->Enabled();
}

void PurchaseButton::SetEnabled(bool enabled) {
    _button->SetEnabled(enabled);
}

void PurchaseButton::WritePrices() {
    std::string fullPrice = _iapProduct->MainLocalizedPrice();
    // At full price the sale texts are left alone, as their panel is hidden.
    if (!_isCoveredByDiscount) {
        _mainPriceText->SetText(fullPrice);
        return;
    }
    if (_useStrikethroughColor) {
        // Clamping keeps each channel within two hex digits: 0.5 gives 127.5, rounded to 128 and
        // written as 80, while 1.7 is cut to 1 and written as FF.
        const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
        const Color color = _strikethroughColor;
        fullPrice =
            fmt::format("<s color=#{:02X}{:02X}{:02X}>{}</s>", byte(color.r), byte(color.g), byte(color.b), fullPrice);
    }
    _discountPriceBeforeText->SetText(fullPrice);
    _discountPriceText->SetText(_iapProduct->DiscountLocalizedPrice());
    _discountPriceOffLabelText->SetParameter("OFF", GetRoundedPercent(_iapProduct->GetDiscountRatio(), _round));
}

}
