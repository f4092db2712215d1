#pragma once

#include "game/state/cards/CardMechanic.h"
#include "game/state/cards/CardRarity.h"

namespace com::Ostavel::Mirefold {

class CardsSet;

/// One card as authored: its rarity, picture, texts and effects. What the player has of it is its `Controller`.
class CardModel final : public Asset {
public:
    static void Describe(Type<CardModel>& type);

    /// Names the card in saves. An event's card and its twin in the main collection share one.
    const std::string& Key() const { return AssetName(); }
    CardRarity& Rarity() const { return *_rarity; }
    Sprite* Picture() const { return _picture; }
    std::string Name() const;
    std::string Sentence() const;

    // Effects.
    const std::vector<CardMechanic>& Mechanics() const { return _mechanics; }
    /// Whether an effect is for this generator alone.
    bool TargetsGenerator(int generatorIndex) const;
    /// Whether an effect is for anything but a single generator.
    bool TargetsAll() const;

    // Each setup of the cards module writes these anew; before the first they are null.
    Card* Controller() const;
    CardsSet* GetCardsSet() const { return _cardsSet; }
    void Setup(CardsSet& cardsSet) { _cardsSet = &cardsSet; }
    void Setup(Card& card);

private:
    CardRarity* _rarity = nullptr;
    Sprite* _picture = nullptr;
    std::vector<CardMechanic> _mechanics;

    Handle<Card> _controller;
    CardsSet* _cardsSet = nullptr;
};

/// Copies of cards, in the order they were drawn.
using CardQuantities = std::vector<std::pair<CardModel*, int>>;
/// Cards sorted into a list for each of some rarities.
using RarityCards = std::vector<std::pair<CardRarity*, std::vector<CardModel*>>>;

}
