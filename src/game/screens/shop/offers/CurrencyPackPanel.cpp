/*
 * Shows one currency pack and runs its purchase. Setup gives the button two callbacks bound to a
 * Sale. A press goes through Purchase, which disables the button and starts the payment; Sale::End
 * enables it again and, on success, grants the pack, saves and shows the money. The Sale carries
 * its own pointers to the shop and the pack, so the grant does not depend on the tile.
 */
#include "game/screens/shop/offers/CurrencyPackPanel.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"
#include "game/screens/purchases/PaidMoney.h"
#include "game/screens/purchases/PurchaseButton.h"
#include "game/screens/shop/ShopView.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/shop/ShopModule.h"

namespace com::Ostavel::Mirefold {

/// All that is needed to finish a purchase, which may end after the shop has been closed.
struct CurrencyPackPanel::Sale {
    // Tested before use, as the tile may be gone. The shop and the pack are plain pointers and
    // must outlive the purchase.
    Handle<CurrencyPackPanel> tile;
    ShopModule* shop;
    CurrencyPack* pack;

    void End(bool success) const {
        // After a success as well as a failure, the pack can be bought again.
        if (tile)
            tile->_purchaseButton->SetEnabled(true);
        if (!success)
            return;
        shop->Controller().PurchaseCurrencyPack(*pack);
        // In the change that records the delivery, which the store hears of only once it is on the disk.
        pack->Currency()->Context()->Persistence().Save();
        const PaidMoney paid{pack->Currency(), static_cast<double>(pack->RewardValue())};
        // Without a tile there is no place to fly from, so the sum goes straight to the counter.
        tile ? paid.FlyFrom(tile->_purchaseButton->GetNode().Position()) : paid.AddToCounter();
    }

    DeferredPurchase Defer(InAppPurchaseProduct& product) const {
        return product.GetDeferredPurchase(std::make_shared<CurrencyReward>(pack->Currency(), pack->RewardValue()));
    }
};

void CurrencyPackPanel::Describe(Type<CurrencyPackPanel>& type) {
    type.Extends<Behaviour>()
        .Field("purchaseButton", &CurrencyPackPanel::_purchaseButton)
        .Field("iconImage", &CurrencyPackPanel::_iconImage)
        .Field("infoText", &CurrencyPackPanel::_infoText)
        .Field("tagPanel", &CurrencyPackPanel::_tagPanel)
        .Field("tagText", &CurrencyPackPanel::_tagText)
        .Action("Purchase", &CurrencyPackPanel::Purchase);
}

void CurrencyPackPanel::Setup(ShopScreen& screen, CurrencyPack& currencyPack) {
    _screen = &screen;
    _currencyPack = &currencyPack;
    _infoText->SetText(CurrencyView::FormatCurrencyWithTint(*currencyPack.Currency(), currencyPack.RewardValue()));
    _iconImage->SetSprite(currencyPack.Icon());
    // Without a tag the panel stays as authored.
    if (currencyPack.Tag() != CurrencyPack::ETag::None) {
        _tagPanel->SetActive(true);
        _tagText->SetTerm(Term(Format("GemsPack_Tag_{0}", NameOf(currencyPack.Tag()))));
    }

    const Sale sale{this, &screen.Context().GetShopModule(), &currencyPack};
    // Each callback keeps its own copy of the Sale, so the local one may go.
    _purchaseButton->Setup(screen.Context().GetInAppPurchaseView(), *currencyPack.IapProduct(),
                           std::bind_front(&Sale::End, sale), std::bind_front(&Sale::Defer, sale));
}

void CurrencyPackPanel::Purchase() {
    if (!_screen->AcceptPress())
        return;
    OnInteract.Raise(*_currencyPack);
    // Disabled before the purchase starts: a result that came back at once would otherwise enable
    // the button first and leave it disabled.
    _purchaseButton->SetEnabled(false);
    _purchaseButton->Purchase();
}

}
