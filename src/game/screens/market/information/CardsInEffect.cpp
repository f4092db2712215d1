/*
 * Sorts the given cards into a list of owned and a list of missing ones, or shows the lock panel
 * while cards are locked. Setup rebuilds both lists from nothing, so it can run again with other
 * cards, and it hides the parts of a list that stayed empty.
 */
#include "game/screens/market/information/CardsInEffect.h"

#include "game/screens/collection/cards/InteractableCardPanel.h"
#include "game/screens/market/information/IncomeSources.h"

namespace com::Ostavel::Mirefold {

void CardsInEffect::Describe(Type<CardsInEffect>& type) {
    type.Extends<Behaviour>()
        .Field("cardsLockedPanel", &CardsInEffect::_cardsLockedPanel)
        .Field("cardsPanel", &CardsInEffect::_cardsPanel)
        .Field("cardsSeparator", &CardsInEffect::_cardsSeparator)
        .Field("activeCardsTitle", &CardsInEffect::_activeCardsTitle)
        .Field("activeCardsContainer", &CardsInEffect::_activeCardsContainer)
        .Field("inactiveCardsTitle", &CardsInEffect::_inactiveCardsTitle)
        .Field("inactiveCardsContainer", &CardsInEffect::_inactiveCardsContainer)
        .Field("cardPanelPrefab", &CardsInEffect::_cardPanelPrefab);
}

void CardsInEffect::Setup(const RarityCards& cards, const IncomeSources& sources, CardInfoView& cardInfoView) {
    const bool isUnlocked = sources.AreCardsUnlocked();
    _cardsPanel->SetActive(isUnlocked);
    _cardsLockedPanel->SetActive(!isUnlocked);
    if (!isUnlocked)
        return;

    _activeCardsContainer->DestroyChildren();
    _inactiveCardsContainer->DestroyChildren();
    // Set through a conditional that picks one of the two flags to assign. Two owned cards and a
    // missing one set both; with no cards neither is set, and all five parts at the end are
    // hidden.
    bool hasActive = false;
    bool hasInactive = false;
    for (const auto& [rarity, models] : cards) {
        for (const CardModel* model : models) {
            // The controller must know the key of each model, as the result is dereferenced at
            // once.
            Card& card = *sources.GetCardsModule().Controller().GetCardByKey(model->Key());
            (card.IsOwned() ? hasActive : hasInactive) = true;
            Node* container = card.IsOwned() ? _activeCardsContainer : _inactiveCardsContainer;
            _cardPanelPrefab.Instantiate<InteractableCardPanel>(container).Setup(card, cardInfoView);
        }
    }
    // The separator goes with the owned group: without an owned card it is hidden, even if the
    // other list has rows.
    for (Node* part : {_activeCardsTitle, _activeCardsContainer, _cardsSeparator})
        part->SetActive(hasActive);
    for (Node* part : {_inactiveCardsTitle, _inactiveCardsContainer})
        part->SetActive(hasInactive);
}

}
