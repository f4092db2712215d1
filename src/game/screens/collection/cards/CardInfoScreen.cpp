/*
 * Fills the popup for one card and carries out its buttons. Setup comes first, as it stores the
 * card that the upgrade methods read and chooses between the upgrade and get-it buttons by
 * ownership. UpgradeCard asks the card to upgrade and then refreshes the currency display and the
 * next price, or shows what is missing. The view gives access to the card list, the menu and the
 * currency display.
 */
#include "game/screens/collection/cards/CardInfoScreen.h"

#include "engine/tween/Tweens.h"
#include "framework/core/persistence/PersistenceManager.h"
#include "game/screens/collection/cards/CardMechanicPanel.h"
#include "game/screens/collection/cards/CardsScreen.h"
#include "game/screens/collection/cards/LevelUpEffect.h"
#include "game/screens/purchases/NoHardCurrencyScreen.h"
#include "game/screens/shop/ShopView.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/cards/CardPanel.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/cards/CardsModule.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {
namespace {

// Shared by Setup and the tween in OnPanelArrive, so that the pop ends at the size the layout
// uses.
constexpr float cardScale = 2.5f;

}

void CardInfoScreen::Describe(Type<CardInfoScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("rarityText", &CardInfoScreen::_rarityText)
        .Field("upgradeButton", &CardInfoScreen::_upgradeButton)
        .Field("upgradeCostText", &CardInfoScreen::_upgradeCostText)
        .Field("getItButton", &CardInfoScreen::_getItButton)
        .Field("sentenceText", &CardInfoScreen::_sentenceText)
        .Field("mechanicsPanels", &CardInfoScreen::_mechanicsPanels)
        .Field("levelUpEffect", &CardInfoScreen::_levelUpEffect)
        .Field("contentPanel", &CardInfoScreen::_contentPanel)
        .FromScene("storeView", &CardInfoScreen::_storeView)
        .Action("UpgradeCard", &CardInfoScreen::UpgradeCard)
        .Action("UpgradeCardWarning", &CardInfoScreen::UpgradeCardWarning)
        .Action("GetIt", &CardInfoScreen::GetIt);
}

void CardInfoScreen::Setup(Card& card) {
    _card = &card;
    // Nothing else here sets _cardPanel, so this has to come before the panel is initialised
    // below.
    Node& panel = Context().GetCardsView().FitCardPanel(_cardPanel, card, *_contentPanel);
    panel.SetSiblingIndex(1);
    panel.SetScale(cardScale);
    panel.SetAnchoredPosition({0, 580});
    _cardPanel->Init(card);

    const CardModel& model = card.Model();
    // The sprite's name is built from the rarity's key: a key of Epic asks for the sprite
    // EpicCard.
    _rarityText->SetText(Format("{0} <sprite name={1}Card>", model.Rarity().Name(), model.Rarity().Key()));
    _rarityText->SetStyle(model.Rarity().TextMaterial());
    _sentenceText->SetText(model.Sentence());

    _upgradeButton->SetActive(card.IsOwned());
    _getItButton->SetActive(!card.IsOwned());
    if (card.IsOwned())
        ShowNextUpgrade();

    // The number of panels is fixed by content. With three panels and two mechanics the third is
    // hidden, while mechanics beyond the last panel are not shown.
    for (size_t row = 0; row < _mechanicsPanels.size(); ++row) {
        const bool isUsed = row < model.Mechanics().size();
        _mechanicsPanels[row]->SetActive(isUsed);
        if (isUsed)
            _mechanicsPanels[row]->Init(model.Mechanics()[row]);
    }
}

void CardInfoScreen::UpgradeCard() {
    // The gems, the copies and the level land together or the upgrade waits: with a save that can never land, part
    // of it would. The banner tells why.
    if (!PersistenceManagerBase::CanAllLand()) {
        GameAudioController::Instance()->PlayWarningSound();
        return;
    }
    CurrencyView& currency = Context().PurchaseCurrencyView();
    // Read before Upgrade, since a successful one raises the level and so changes what the next
    // level costs.
    const double cost = _card->NextLevelCurrencyCost();
    if (!_card->Upgrade()) {
        GameAudioController::Instance()->PlayGenericButtonSound();
        // A refused upgrade is taken as a lack of currency. With a cost of 500 and a balance of
        // 320, the popup is given 180.
        Context().GetNoHardCurrencyView().Show(cost - currency.Currency().Value());
        return;
    }
    currency.Substract(cost);
    GameAudioController::Instance()->PlayUpgradeCardSound();
    _levelUpEffect->Play();
    // The card now stands at its new level, so the button and price must be worked out again.
    ShowNextUpgrade();
}

void CardInfoScreen::UpgradeCardWarning() {
    GameAudioController::Instance()->PlayWarningSound();
}

void CardInfoScreen::GetIt() {
    MenuView& menu = Context().GetMenuView();
    // If the store is already open, only the screens above it are closed. Otherwise everything
    // down to the menu goes, and the store is then opened from there at the packs.
    if (_storeView && _storeView->IsVisible())
        ViewManager::HideUntil(_storeView->Screen());
    else
        ViewManager::HideUntil(menu);
    menu.ShowStoreView(EShopGroup::CardsPacks);
}

void CardInfoScreen::OnShowStart() {
    // Sets the starting point for OnPanelArrive: the card stays hidden while the popup comes in,
    // then grows from 1 to 2.5, slightly overshooting because of the OutBack ease.
    _cardPanel->SetActive(false);
    _cardPanel->GetNode().SetScale(1);
}

void CardInfoScreen::OnPanelArrive() {
    _cardPanel->SetActive(true);
    Tweens::Scale(_cardPanel, cardScale, 0.15f).SetEase(Ease::OutBack);
}

void CardInfoScreen::ShowNextUpgrade() {
    _upgradeButton->SetEnabled(_card->CanUpgrade());
    _upgradeCostText->SetText(
        CurrencyView::FormatCurrencyWithTint(*_card->Context().PurchaseCurrency(), _card->NextLevelCurrencyCost()));
}

void CardInfoView::Describe(Type<CardInfoView>& type) {
    type.Extends<ScreenView>()
        .FromScene("noHardCurrencyView", &CardInfoView::_noHardCurrencyView)
        .FromScene("cardsView", &CardInfoView::_cardsView);
}

void CardInfoView::SetEnabled(bool enabled) {
    // Setting the value it already has raises no event.
    if (std::exchange(_enabled, enabled) != enabled)
        OnEnableChange.Raise();
}

CardsView& CardInfoView::GetCardsView() const {
    return *_cardsView;
}

// Reached through the card list's view, so _cardsView must be set.
MenuView& CardInfoView::GetMenuView() const {
    return _cardsView->Menu();
}

NoHardCurrencyView& CardInfoView::GetNoHardCurrencyView() const {
    return *_noHardCurrencyView;
}

CurrencyView& CardInfoView::PurchaseCurrencyView() const {
    return *CurrencyView::Of(*_cardsView->GetCardsModule().PurchaseCurrency());
}

void CardInfoView::HideStart() {
    _cardsView->GetCardsModule().Persistence().Clear();
    ViewOf::HideStart();
}

}
