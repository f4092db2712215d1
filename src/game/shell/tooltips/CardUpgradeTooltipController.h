/*
 * Declares the controller that gathers upgradable cards from two events and picks one when the
 * tooltip is granted.
 */
#pragma once

#include "game/shell/tooltips/Tooltip.h"

namespace com::Ostavel::Mirefold {

class Card;
class CardsModule;
class OpenCardsPacksView;

/// After copies or gems have come in, names the card most worth upgrading.
class CardUpgradeTooltipController final : public TooltipController {
public:
    static void Describe(Type<CardUpgradeTooltipController>& type);

private:
    void Start() override;
    void Show() override;

    void Card_OnQuantityChange(Card& card, int change);
    void PurchaseCurrency_OnChange(double change);
    void AddCandidate(Card& card);
    bool IsBetter(const Card& card, const Card& other) const;

    Handle<OpenCardsPacksView> _openCardsPackView;
    CardsModule* _cardsModule = nullptr;
    bool _waitingForOpenCardsPack = false;
    // Candidates in order of arrival, without repeats; ranking waits until `Show`, which empties
    // the list.
    std::vector<Handle<Card>> _sortedCards;
};

}
