/*
 * Presents a pack for purchase and carries the purchase out. Setup fills the texts, the price and
 * the list of guarantees from the pack's controller, which the screen then holds for Confirm.
 * Confirm runs its checks before anything changes hands: visibility, then funds, then whether the
 * save can land. After that it takes the cards, charges the cost, tells the listeners and opens
 * the reveal. The view below finds the neighbouring views and the currency that the screen works
 * with.
 */
#include "game/screens/collection/packs/CardsPackConfirmPurchaseScreen.h"

#include "engine/localization/Localization.h"
#include "engine/ui/PointerTrigger.h"
#include "framework/core/persistence/PersistenceManager.h"
#include "game/screens/collection/packs/AtLeastCardsPanel.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/purchases/NoHardCurrencyScreen.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/cards/packs/CardsPacksModule.h"

namespace com::Ostavel::Mirefold {

void CardsPackConfirmPurchaseScreen::Describe(Type<CardsPackConfirmPurchaseScreen>& type) {
    using Self = CardsPackConfirmPurchaseScreen;
    type.Extends<ScreenBehaviour>()
        .Field("titleText", &Self::_titleText)
        .Field("chestImage", &Self::_chestImage)
        .Field("infoText", &Self::_infoText)
        .Field("cardsPackQuantityContainer", &Self::_cardsPackQuantityContainer)
        .Field("atLeastCardsPanelPrefab", &Self::_atLeastCardsPanelPrefab)
        .Field("guaranteesPanel", &Self::_guaranteesPanel)
        .Field("noGuaranteesPanel", &Self::_noGuaranteesPanel)
        .Field("confirmButtonText", &Self::_confirmButtonText)
        .Field("closeButton", &Self::_closeButton)
        .Field("closeTrigger", &Self::_closeTrigger)
        .Action("Confirm", &Self::Confirm);
}

void CardsPackConfirmPurchaseScreen::Setup(std::shared_ptr<CardsPackController> cardsPack) {
    // Stored before anything else, since the rest of Setup and ShowGuarantees read the pack
    // through it.
    _cardsPack = std::move(cardsPack);
    const CardsPack& pack = _cardsPack->GetCardsPack();
    _titleText->SetText(_cardsPack->Name());
    _chestImage->SetSprite(pack.Icon());
    _infoText->SetText(Localization::Translate("CardsPacks_Quantity", _cardsPack->Quantity()));
    _confirmButtonText->SetText(
        CurrencyView::FormatCurrencyWithTint(Context().PurchaseCurrencyView().Currency(), pack.PurchaseCost()));
    ShowGuarantees();
}

void CardsPackConfirmPurchaseScreen::Confirm() {
    // A confirm that arrives while the screen is not visible must not buy.
    if (!IsVisible())
        return;
    GameAudioController::Instance()->PlayGenericButtonSound();
    CurrencyView& currency = Context().PurchaseCurrencyView();
    const double cost = _cardsPack->GetCardsPack().PurchaseCost();
    if (!currency.CanSpend(cost)) {
        // Offers just what is missing: a cost of 500 with 320 in hand asks for 180. The screen is
        // not hidden, so the player can confirm again afterwards.
        Context().GetNoHardCurrencyView().Show(cost - currency.Currency().Value());
        return;
    }
    // The gems, the cards and their count land together or the chest waits: with a save that can never land, part of
    // it would. The banner tells why.
    if (!PersistenceManagerBase::CanAllLand()) {
        GameAudioController::Instance()->PlayWarningSound();
        return;
    }

    // The draw happens here, once, and the same result goes to the listeners and to the reveal, so
    // both speak of the same cards.
    const CardQuantities cards = _cardsPack->Purchase();
    currency.Substract(cost);
    // By now the cost has been taken, and the reveal has not yet been opened.
    OnConfirmPurchase.Raise(*_cardsPack, cards);
    Context().GetOpenCardsPacksView().Show(OpenedPack{_cardsPack, cards});
    Hide();
}

void CardsPackConfirmPurchaseScreen::SetCloseLocked(bool locked) {
    // Setting the same state again touches neither control.
    if (std::exchange(_closeLocked, locked) == locked)
        return;
    _closeButton->SetActive(!locked);
    // Switches off the trigger component alone and leaves its node active, whereas the close
    // button's whole node is hidden.
    _closeTrigger->SetComponentEnabled(!locked);
}

void CardsPackConfirmPurchaseScreen::ShowGuarantees() {
    const CardsPack& pack = _cardsPack->GetCardsPack();
    const CardsPacksSettings& settings = _cardsPack->Context().Settings();
    const std::pair<const CardRarity*, int> guarantees[] = {
        {settings.RareRarity(), pack.AtLeastContainsRares()},
        {settings.EpicRarity(), pack.AtLeastContainsEpics()},
        {settings.LegendaryRarity(), pack.AtLeastContainsLegendaries()},
    };

    // Setup may run again for another pack, and the rows of the last one would otherwise stay
    // above the new ones.
    _cardsPackQuantityContainer->DestroyChildren();
    bool hasAny = false;
    for (const auto& [rarity, count] : guarantees) {
        // A rarity without a promise gets no row, and its pointer is not followed. Counts of 2, 1
        // and 0 give two rows and show the guarantees panel; three zeros show the other panel
        // instead.
        if (count <= 0)
            continue;
        _atLeastCardsPanelPrefab.Instantiate<AtLeastCardsPanel>(_cardsPackQuantityContainer).Initialize(*rarity, count);
        hasAny = true;
    }
    _guaranteesPanel->SetActive(hasAny);
    _noGuaranteesPanel->SetActive(!hasAny);
}

void CardsPackConfirmPurchaseView::Describe(Type<CardsPackConfirmPurchaseView>& type) {
    type.Extends<ScreenView>()
        .FromScene("noHardCurrencyView", &CardsPackConfirmPurchaseView::_noHardCurrencyView)
        .FromScene("openCardsPacksView", &CardsPackConfirmPurchaseView::_openCardsPacksView);
}

OpenCardsPacksView& CardsPackConfirmPurchaseView::GetOpenCardsPacksView() const {
    return *_openCardsPacksView;
}

NoHardCurrencyView& CardsPackConfirmPurchaseView::GetNoHardCurrencyView() const {
    return *_noHardCurrencyView;
}

CurrencyView& CardsPackConfirmPurchaseView::PurchaseCurrencyView() const {
    // The currency comes from the packs' settings, by way of the reveal's view. A CurrencyView for
    // it has to exist, as the result is dereferenced.
    return *CurrencyView::Of(*_openCardsPacksView->GetCardsPacksModule().Settings().PurchaseCurrency());
}

}
