/*
 * Searches the authored collection for sets and effects, and offers sums and checks over all of
 * its content. The effect queries build on one another: one finds the matching effect of a card,
 * the next gathers the cards that have one, and the last adds up their top values.
 */
#include "game/state/cards/CardsSettings.h"

#include "framework/core/log/Log.h"
#include "game/state/FindByKey.h"

namespace com::Ostavel::Mirefold {

void CardsSettings::Describe(Type<CardsSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("cardsSets", &CardsSettings::_cardsSets)
        .Field("rarities", &CardsSettings::_rarities)
        .Field("purchaseCurrency", &CardsSettings::_purchaseCurrency)
        .Field("levelUpgradeCardsQuantityCostEquation", &CardsSettings::_levelUpgradeCardsQuantityCostEquation);
}

CardsSet* CardsSettings::GetCardsSetByKey(std::string_view key) const {
    return FindByKey(_cardsSets, key);
}

const CardMechanic* CardsSettings::GetCardMechanic(const CardModel& card, CardMechanic::EMechanic mechanicType,
                                                   int targetIndex) {
    for (const CardMechanic& mechanic : card.Mechanics()) {
        const int target = mechanic.TargetIndex();
        // For index 2, effects with target 2 or -1 match and one with target 1 does not. Asking
        // for -1 itself finds just the effects on all targets.
        if (mechanic.Mechanic() == mechanicType && (target == CardMechanic::AllTargets || target == targetIndex))
            return &mechanic;
    }
    return nullptr;
}

std::vector<CardModel*> CardsSettings::GetCardsWithMechanic(CardMechanic::EMechanic mechanicType,
                                                            int targetIndex) const {
    std::vector<CardModel*> cards;
    for (const CardsSet* set : _cardsSets) {
        for (CardModel* card : set->CardsLegendaryFirst()) {
            if (GetCardMechanic(*card, mechanicType, targetIndex))
                cards.push_back(card);
        }
    }
    return cards;
}

// The lookup inside the loop cannot return null, because the cards were gathered by the same test.
// It yields a card's first match, so a second matching effect on that card is not added. Two cards
// worth 1.0 and 0.5 at their top levels give 1.5.
double CardsSettings::GetMaxValueForMechanic(CardMechanic::EMechanic mechanicType, int targetIndex) const {
    double sum = 0;
    for (const CardModel* card : GetCardsWithMechanic(mechanicType, targetIndex))
        sum += GetCardMechanic(*card, mechanicType, targetIndex)
                   ->GetValue(Saturate<std::uint8_t>(card->Rarity().MaxLevel()));
    return sum;
}

void CardsSettings::CheckDuplicateCardKeys() const {
    // In the order in which the keys are first met.
    std::vector<std::pair<std::string, std::vector<std::string>>> setsByKey;
    for (const CardsSet* set : _cardsSets) {
        for (const CardModel* card : set->Cards()) {
            auto known = std::ranges::find(setsByKey, card->Key(), &decltype(setsByKey)::value_type::first);
            // Inserting may move the vector's storage, so the iterator is taken anew from the
            // result.
            if (known == setsByKey.end())
                known = setsByKey.insert(known, {card->Key(), {}});
            // Added once per occurrence, so a key used twice within one set lists that set twice.
            known->second.push_back(set->Key());
        }
    }
    for (const auto& [key, sets] : setsByKey) {
        if (sets.size() > 1)
            Log::Trace(fmt::format("Card key {} is duplicated in: {}", key, fmt::join(sets, ", ")));
    }
    Log::Trace("All cards checked");
}

}
