#pragma once

#include "game/state/cards/Card.h"
#include "game/state/cards/CardEffects.h"

namespace com::Ostavel::Mirefold {

/// Owns the player's cards of one collection, restores them, and holds what their effects add up to.
class CardsController final : public Tracked, public CardEffects {
public:
    explicit CardsController(CardsModule& context);

    /// Set by set, each set's legendary card last.
    const std::vector<std::unique_ptr<Card>>& Cards() const { return _cards; }
    Card* GetCardByKey(std::string_view key) const;
    int TotalOwnedCards() const;
    /// The set's legendary card does not count.
    bool HasCardsBySet(const CardsSet& cardsSet) const;
    /// The copies it takes to go from `level` to the next.
    int GetUpgradeCardsQuantityCost(int level) const;

    void Init();
    void Dispose();

private:
    std::vector<std::unique_ptr<Card>> _cards;
};

}
