/*
 * Shows a drawn card with its count, and reuses its card panel from one pack to the next where the
 * kind allows. A place is filled first, at scale zero, and then either grows in by animation or is
 * put at full size at once.
 */
#include "game/screens/collection/packs/CardPanelQuantity.h"

#include "engine/tween/Tweens.h"
#include "game/screens/collection/cards/CardsScreen.h"
#include "game/shell/cards/CardPanel.h"

namespace com::Ostavel::Mirefold {

void CardPanelQuantity::Describe(Type<CardPanelQuantity>& type) {
    type.Extends<Behaviour>().Field("quantityText", &CardPanelQuantity::_quantityText);
}

void CardPanelQuantity::Initialize(const CardsView& cardsView, Card& card, int quantity) {
    Node& panel = cardsView.FitCardPanel(_cardPanel, card, GetNode());
    panel.SetSiblingIndex(0);
    panel.SetAnchoredPosition({0, 42});
    _cardPanel->Init(card);
    _quantityText->SetText(Format("x{0}", quantity));
    // Comes after the panel has been fitted, because SetScale reaches through it.
    SetScale(0);
    SetActive(true);
}

void CardPanelQuantity::SetAsNull() {
    SetActive(false);
    // A place that has never been filled has no panel to empty.
    if (_cardPanel)
        _cardPanel->SetEmpty();
}

void CardPanelQuantity::StartShowAnimation() {
    _show = Tweens::Sequence(this)
                .Append(Tweens::Scale(_cardPanel, 1, 0.15f))
                .Join(Tweens::Scale(_quantityText, 1, 0.15f).SetEase(Ease::OutBack));
}

void CardPanelQuantity::StopShowAnimation() {
    _show.Kill();
    SetScale(1);
}

void CardPanelQuantity::SetScale(float scale) {
    _cardPanel->GetNode().SetScale(scale);
    _quantityText->GetNode().SetScale(scale);
}

}
