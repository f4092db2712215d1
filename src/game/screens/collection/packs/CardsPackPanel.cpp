/*
 * Shows a pack as a tile with its picture, name and price, and hands the pack on to the
 * confirmation view when tapped. Nothing is spent here: the tile checks that it can be seen,
 * reports the tap and passes its controller along. Setup has to come first, since a tile without a
 * screen ignores taps.
 */
#include "game/screens/collection/packs/CardsPackPanel.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/screens/collection/packs/CardsPackConfirmPurchaseScreen.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/menu/MenuView.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {

void CardsPackPanel::Describe(Type<CardsPackPanel>& type) {
    type.Extends<Behaviour>()
        .Field("cardsPackImage", &CardsPackPanel::_cardsPackImage)
        .Field("nameText", &CardsPackPanel::_nameText)
        .Field("purchaseCostText", &CardsPackPanel::_purchaseCostText)
        .Field("purchaseButton", &CardsPackPanel::_purchaseButton)
        .FromScene("confirmPurchaseView", &CardsPackPanel::_confirmPurchaseView)
        .Action("Purchase", &CardsPackPanel::Purchase);
}

void CardsPackPanel::Setup(TransientScreen& screen, std::shared_ptr<CardsPackController> cardsPack) {
    _screen = &screen;
    _cardsPack = std::move(cardsPack);
    const CardsPack& pack = _cardsPack->GetCardsPack();
    _cardsPackImage->SetSprite(pack.Thumbnail());
    _nameText->SetText(_cardsPack->Name());
    _purchaseCostText->SetText(CurrencyView::FormatCurrencyWithTint(
        *_cardsPack->Context().Settings().PurchaseCurrency(), pack.PurchaseCost()));
}

void CardsPackPanel::Purchase() {
    if (!_screen || !_screen->IsVisible())
        return;
    // The menu is looked for among the parents of the screen's node. With the screen visible but
    // the menu hidden, or no menu above it, the tap does nothing.
    if (const auto* menu = _screen->GetNode().GetInParents<MenuView>(); !menu || !menu->IsVisible())
        return;
    GameAudioController::Instance()->PlayGenericButtonSound();
    // Listeners hear of the tap before the confirmation opens, whether or not a purchase follows.
    OnInteract.Raise(*_cardsPack);
    _confirmPurchaseView->Show(_cardsPack);
}

Button& CardsPackPanel::PurchaseButton() const {
    return *_purchaseButton;
}

}
