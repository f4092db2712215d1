/*
 * Copies the owned cards into plain records for saving, and finds a record again by its card's
 * key.
 */
#include "game/state/cards/CardsSaveData.h"

#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {

CardData::CardData(const Card& card)
    : key(card.Model().Key()), level(card.Level()), quantity(card.Quantity()), viewed(card.Viewed()),
      levelUpgradeNotified(card.LevelUpgradeNotified()) {}

void CardsSaveData::Fill(const CardsModule& context) {
    // Without this, each further save would append the same cards again.
    cards.clear();
    for (const auto& card : context.Controller().Cards()) {
        if (card->IsOwned())
            cards.emplace_back(*card);
    }
}

// The pointer leads into the vector, so the next Fill invalidates it.
const CardData* CardsSaveData::GetCardDataByKey(std::string_view key) const {
    const auto found = std::ranges::find(cards, key, &CardData::key);
    return found == cards.end() ? nullptr : &*found;
}

}
