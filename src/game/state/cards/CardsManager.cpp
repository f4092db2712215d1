/*
 * Drives the sets of a collection through their life: construction locks and links them, Init
 * opens them or starts their conditions, and Dispose ends the waiting. The card lists are built on
 * each call from the sets open at that moment, so a list kept from earlier lacks the cards of a
 * set unlocked since.
 */
#include "game/state/cards/CardsManager.h"

namespace com::Ostavel::Mirefold {

CardsManager::CardsManager(const CardsSettings& settings) : _settings(settings) {
    std::ranges::for_each(_settings.CardsSets(), &CardsSet::Setup);
}

RarityCards CardsManager::GetUnlockedCardsWithTarget(int generatorIndex) const {
    RarityCards cards = EmptyLists();
    for (const CardsSet* set : UnlockedSets())
        set->GetCardsWithTarget(cards, generatorIndex);
    return cards;
}

RarityCards CardsManager::GetUnlockedCardsWithTargetAll() const {
    RarityCards cards = EmptyLists();
    for (const CardsSet* set : UnlockedSets())
        set->GetCardsWithTargetAll(cards);
    return cards;
}

void CardsManager::GetUnlockedCards(RarityCards& rarityCards) const {
    for (const CardsSet* set : UnlockedSets())
        set->GetCards(rarityCards);
}

void CardsManager::Init() {
    std::ranges::for_each(_settings.CardsSets(), &CardsSet::Init);
}

void CardsManager::Dispose() {
    std::ranges::for_each(_settings.CardsSets(), &CardsSet::Dispose);
}

std::vector<CardsSet*> CardsManager::UnlockedSets() const {
    // A copy, because the filtering below must not remove locked sets from the settings.
    std::vector<CardsSet*> sets = _settings.CardsSets();
    std::erase_if(sets, std::not_fn(&CardsSet::IsUnlocked));
    return sets;
}

RarityCards CardsManager::EmptyLists() const {
    RarityCards cards;
    // Sets drop a card whose rarity has no entry, so the entries must exist before any set fills
    // them.
    for (CardRarity* rarity : _settings.Rarities())
        cards.push_back({rarity, {}});
    return cards;
}

}
