/*
 * Keeps a card tile in step with its card: the upgrade label, the news flag and its icon follow
 * the card's events while the tile is enabled. Setup binds the card and the popup, and the rest
 * relies on both. A tap marks the news as seen on the card itself, then opens the popup, so the
 * hint stays away until the card's state calls for it again.
 */
#include "game/screens/collection/cards/InteractableCardPanel.h"

#include "game/screens/collection/cards/CardInfoScreen.h"
#include "game/screens/collection/cards/CardsScreen.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/cards/CardPanel.h"
#include "game/state/cards/Card.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {

void InteractableCardPanel::Describe(Type<InteractableCardPanel>& type) {
    type.Extends<Behaviour>()
        .Field("showInfoButton", &InteractableCardPanel::_showInfoButton)
        .Field("levelUpText", &InteractableCardPanel::_levelUpText)
        .Field("notifyIcon", &InteractableCardPanel::_notifyIcon)
        .Action("ShowCardInfo", &InteractableCardPanel::ShowCardInfo);
}

void InteractableCardPanel::Setup(Card& card, CardInfoView& cardInfoView) {
    _card = &card;
    _cardInfoView = &cardInfoView;
    GetNode().SetName(card.Model().Key());

    Node& panel = cardInfoView.GetCardsView().FitCardPanel(_cardPanel, card, GetNode());
    panel.SetSiblingIndex(0);
    panel.SetSize({240, 375});
    panel.SetAnchoredPosition({0, 24});
    _showInfoButton->ChangeRescaleObject(panel);
    // FitCardPanel makes or keeps the panel without binding a card, so the card is bound here.
    _cardPanel->Init(card);

    _levelUpText->SetActive(card.CanUpgrade());
    if (card.IsOwned()) {
        SetNotify(!card.Viewed() || HasUpgradeHint());
        _notifyIcon->SetActive(HasUpgradeHint());
    }
    SetShowInfoButton();
    // When the tile was enabled before Setup, OnEnable found no card and subscribed to nothing, so
    // it is made up for here. An inactive tile is left to OnEnable, which avoids subscribing
    // twice.
    if (IsActiveAndEnabled())
        Follow();
}

void InteractableCardPanel::ShowCardInfo() {
    GameAudioController::Instance()->PlayGenericButtonSound();
    _card->SetViewed(true);
    SetNotify(false);
    _notifyIcon->SetActive(false);
    // Stores the level from which the hint may return. An upgradable card at level 3 stores 4, so
    // the hint goes quiet until the card reaches level 4 and can be upgraded again.
    if (_card->CanUpgrade())
        _card->SetLevelUpgradeNotified(_card->Level() + 1);
    else if (_card->Level() == 1)
        _card->SetLevelUpgradeNotified(1);
    _cardInfoView->Show(*_card);
}

void InteractableCardPanel::SetShowInfoButton() {
    _showInfoButton->SetEnabled(_cardInfoView->Enabled());
}

void InteractableCardPanel::SetNotify(bool notify) {
    // Raised on a real change only, so listeners can count tiles with news without counting one
    // twice.
    if (std::exchange(_notify, notify) != notify)
        OnNotifyChanges.Raise(*this);
}

void InteractableCardPanel::OnDisable() {
    // Disabled before Setup, the tile has no subscriptions to drop.
    if (!_card || !_cardInfoView)
        return;
    _cardInfoView->OnEnableChange.Unsubscribe(this, &InteractableCardPanel::SetShowInfoButton);
    _card->OnQuantityChange.Unsubscribe(this, &InteractableCardPanel::OnQuantityChange);
    _card->OnLevelChange.Unsubscribe(this, &InteractableCardPanel::OnLevelChange);
}

void InteractableCardPanel::Follow() {
    if (!_card)
        return;
    _cardInfoView->OnEnableChange.Subscribe(this, &InteractableCardPanel::SetShowInfoButton);
    _card->OnQuantityChange.Subscribe(this, &InteractableCardPanel::OnQuantityChange);
    _card->OnLevelChange.Subscribe(this, &InteractableCardPanel::OnLevelChange);
}

void InteractableCardPanel::OnQuantityChange() {
    _levelUpText->SetActive(_card->CanUpgrade());
    // Without an upgrade the flag is left as it was, so a new card that has not been viewed keeps
    // its news.
    if (_card->CanUpgrade()) {
        SetNotify(HasUpgradeHint());
        _notifyIcon->SetActive(_notify);
    }
}

void InteractableCardPanel::OnLevelChange() {
    _levelUpText->SetActive(_card->CanUpgrade());
    SetNotify(!_card->Viewed());
}

bool InteractableCardPanel::HasUpgradeHint() const {
    return _card->CanUpgrade() && _card->Level() >= _card->LevelUpgradeNotified();
}

}
