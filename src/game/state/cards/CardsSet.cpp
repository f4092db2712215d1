/*
 * Sorts a set's cards into lists by rarity and keeps track of whether the set is open. Setup locks
 * it, and Init either opens it at once or subscribes to its condition, whose completion opens it
 * later. The condition's controller is held just while it is needed.
 */
#include "game/state/cards/CardsSet.h"

#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"

namespace com::Ostavel::Mirefold {

void CardsSet::Describe(Type<CardsSet>& type) {
    type.Field("unlockCondition", &CardsSet::_unlockCondition)
        .Field("hideIfIsLocked", &CardsSet::_hideIfIsLocked)
        .Field("emblem", &CardsSet::_emblem)
        .Field("legendaryCard", &CardsSet::_legendaryCard)
        .Field("cards", &CardsSet::_cards);
}

std::string CardsSet::Name() const {
    return Localization::Translate(NameTerm());
}

std::vector<CardModel*> CardsSet::CardsLegendaryFirst() const {
    std::vector<CardModel*> cards = _cards;
    cards.insert(cards.begin(), _legendaryCard);
    return cards;
}

std::vector<CardModel*> CardsSet::CardsLegendaryLast() const {
    std::vector<CardModel*> cards = _cards;
    cards.push_back(_legendaryCard);
    return cards;
}

void CardsSet::GetCards(RarityCards& rarityCards) const {
    Sort(rarityCards, [](const CardModel&) { return true; });
}

void CardsSet::GetCardsWithTarget(RarityCards& rarityCards, int generatorIndex) const {
    Sort(rarityCards, [generatorIndex](const CardModel& card) { return card.TargetsGenerator(generatorIndex); });
}

void CardsSet::GetCardsWithTargetAll(RarityCards& rarityCards) const {
    Sort(rarityCards, &CardModel::TargetsAll);
}

void CardsSet::Sort(RarityCards& rarityCards, const std::function<bool(const CardModel&)>& accept) const {
    for (CardModel* card : CardsLegendaryFirst()) {
        // The caller's entries decide which rarities are wanted; a card of another rarity is left
        // out without an error.
        const auto list = std::ranges::find(rarityCards, &card->Rarity(), &RarityCards::value_type::first);
        if (list != rarityCards.end() && accept(*card))
            list->second.push_back(card);
    }
}

void CardsSet::Setup() {
    // The set is an asset that can be set up more than once, so an unlock from an earlier run must
    // not carry over.
    _isUnlocked = false;
    for (CardModel* card : CardsLegendaryLast())
        card->Setup(*this);
}

void CardsSet::Init() {
    if (_unlockCondition) {
        _unlockConditionController = _unlockCondition->GetController();
        // A true result means that there is nothing to wait for: the set opens below without
        // raising OnUnlock. Otherwise it stays locked until OnComplete.
        if (!_unlockConditionController->Start())
            return _unlockConditionController->OnComplete.Subscribe(this, &CardsSet::Unlock);
        Dispose();
    }
    _isUnlocked = true;
}

void CardsSet::Dispose() {
    // The field is emptied before the controller is disposed of, so a repeated call, or one for a
    // set without a condition, does nothing.
    if (const auto controller = std::exchange(_unlockConditionController, nullptr))
        controller->Dispose();
}

void CardsSet::Unlock() {
    Dispose();
    // Set before the event is raised, so that listeners asking for the unlocked cards already find
    // this set among them.
    _isUnlocked = true;
    OnUnlock.Raise();
}

}
