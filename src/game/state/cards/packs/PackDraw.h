#pragma once

#include "game/state/cards/packs/CardsPack.h"

namespace com::Ostavel::Mirefold {

class CardsPacksSettings;

/// The luck of one opening: so many copies of each rarity, over so many different cards, in such shares. It changes
/// nothing in the game.
class PackDraw {
public:
    PackDraw(const CardsPack& pack, const CardsPacksSettings& settings);

    /// Rounding may leave the copies a little above or below `quantity`. Empty when no set of the pack is unlocked.
    CardQuantities Draw(int quantity) &&;

private:
    /// One rarity's part in the opening.
    struct Tier {
        float chance = 0;
        int copies = 0;
        int uniqueCards = 0;
        std::vector<CardModel*> candidates = {};

        bool HasRoom() const { return uniqueCards < copies && std::cmp_less(uniqueCards, candidates.size()); }
    };

    float TotalChance() const;
    template <class Filter>
    Tier& Roll(float totalChance, Filter isInDraw);

    void DrawCopies(int quantity);
    /// False when there is nothing to draw at all.
    bool MoveCopiesToTiersWithCards();
    void DrawUniqueCards();
    static void PickCards(Tier& tier, CardQuantities& picked);

    /// From common to legendary.
    std::array<Tier, 4> _tiers;
    int _uniqueCards;
};

}
