#pragma once

#include "game/state/cards/CardsSettings.h"

namespace com::Ostavel::Mirefold {

/// Runs the unlocking of a collection's sets, and lists the cards of those that are open.
class CardsManager final : public Tracked {
public:
    explicit CardsManager(const CardsSettings& settings);

    // Owned or not. The first two have a list, perhaps empty, for every rarity.
    RarityCards GetUnlockedCardsWithTarget(int generatorIndex) const;
    RarityCards GetUnlockedCardsWithTargetAll() const;
    void GetUnlockedCards(RarityCards& rarityCards) const;

    void Init();
    void Dispose();

private:
    std::vector<CardsSet*> UnlockedSets() const;
    RarityCards EmptyLists() const;

    const CardsSettings& _settings;
};

}
