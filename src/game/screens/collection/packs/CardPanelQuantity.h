#pragma once

#include "engine/text/Text.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel::Mirefold {

class Card;
class CardPanel;
class CardsView;

/// One place in the summary of an opened pack: a card, and how many copies of it were drawn.
class CardPanelQuantity : public Behaviour {
public:
    static void Describe(Type<CardPanelQuantity>& type);

    /// Leaves it too small to see, until it is shown.
    void Initialize(const CardsView& cardsView, Card& card, int quantity);
    void SetAsNull();

    void StartShowAnimation();
    /// Shows it at once.
    void StopShowAnimation();

private:
    void SetScale(float scale);

    Handle<Text> _quantityText;

    Handle<CardPanel> _cardPanel;
    Sequence _show;
};

}
