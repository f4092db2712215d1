#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "game/state/cards/CardModel.h"

namespace com::Ostavel::Mirefold {

class CardInfoView;
class IncomeSources;

/// The cards that bear on an information screen's figures: those the player owns, above those still to be found.
class CardsInEffect : public Behaviour {
public:
    static void Describe(Type<CardsInEffect>& type);

    /// Lists them, or shows the lock while cards are not unlocked.
    void Setup(const RarityCards& cards, const IncomeSources& sources, CardInfoView& cardInfoView);

private:
    Handle<Node> _cardsLockedPanel;
    Handle<Node> _cardsPanel;
    Handle<Node> _cardsSeparator;
    Handle<Node> _activeCardsTitle;
    Handle<Node> _activeCardsContainer;
    Handle<Node> _inactiveCardsTitle;
    Handle<Node> _inactiveCardsContainer;
    Prefab _cardPanelPrefab;
};

}
