/*
 * Builds one card for each model in the collection's sets and hands it the saved data found under
 * its key. The constructor reads the settings and the save data, so both must be ready before it
 * runs. Init and Dispose then pass over the same cards.
 */
#include "game/state/cards/CardsController.h"

#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {

CardsController::CardsController(CardsModule& context) : CardEffects(context) {
    const CardsSaveData& saved = context.Persistence().Data();
    for (const CardsSet* set : context.Settings().CardsSets()) {
        for (CardModel* model : set->CardsLegendaryLast()) {
            Card& card = *_cards.emplace_back(std::make_unique<Card>(context, *model));
            // A card with no saved entry is one the player did not own at the last save; it stays
            // as constructed.
            if (const CardData* data = saved.GetCardDataByKey(model->Key()))
                card.Setup(*data);
        }
    }
}

// Searches in collection order, so the first card wins if two share a key.
Card* CardsController::GetCardByKey(std::string_view key) const {
    const auto found = std::ranges::find_if(_cards, [key](const auto& card) { return card->Model().Key() == key; });
    return found == _cards.end() ? nullptr : found->get();
}

int CardsController::TotalOwnedCards() const {
    return static_cast<int>(std::ranges::count_if(_cards, &Card::IsOwned));
}

bool CardsController::HasCardsBySet(const CardsSet& cardsSet) const {
    // A model has no controller until a card has been set up for it, and then counts as not owned.
    return std::ranges::any_of(
        cardsSet.Cards(), [](const CardModel* model) { return model->Controller() && model->Controller()->IsOwned(); });
}

int CardsController::GetUpgradeCardsQuantityCost(int level) const {
    return Saturate<int>(_context.Settings().LevelUpgradeCardsQuantityCostEquation().Calc(level));
}

void CardsController::Init() {
    for (const auto& card : _cards)
        card->Init();
}

void CardsController::Dispose() {
    Card::StaticDispose();
    for (const auto& card : _cards)
        card->Dispose();
}

}
