#pragma once

#include "engine/scene/Prefab.h"
#include "game/state/cards/CardsSet.h"

namespace com::Ostavel::Mirefold {

/// A kind of chest: how many cards it holds, how rare they are likely to be, and what it costs in the shop.
class CardsPack final : public Asset {
public:
    static void Describe(Type<CardsPack>& type);

    const std::string& Key() const { return AssetName(); }
    std::string Name() const;
    int PurchaseCost() const { return _purchaseCost; }

    // What is inside. The chances are weights.
    /// `{location index}`: the copies of one opening.
    const IEquation& QuantityEquation() const { return *_quantityEquation; }
    /// How many different cards the copies are meant to be spread over.
    int UniqueCards() const { return _uniqueCards; }
    float CommonCardsChance() const { return _commonCardsChance; }
    float RareCardsChance() const { return _rareCardsChance; }
    float EpicCardsChance() const { return _epicCardsChance; }
    float LegendaryCardsChance() const { return _legendaryCardsChance; }
    int AtLeastContainsRares() const { return _atLeastContainsRares; }
    int AtLeastContainsEpics() const { return _atLeastContainsEpics; }
    int AtLeastContainsLegendaries() const { return _atLeastContainsLegendaries; }
    const std::vector<CardsSet*>& AvailableSets() const { return _availableSets; }

    // Looks. One picture of the closed chest serves at every size.
    TextStyle* TextMaterial() const { return _textMaterial; }
    Sprite* Icon() const { return _icon; }
    Sprite* LargeIcon() const { return _icon; }
    Sprite* Thumbnail() const { return _icon; }
    Sprite* CloseIcon() const { return _icon; }
    Sprite* OpenIcon() const { return _openIcon; }
    /// The animated chest.
    const Prefab& CardsPackPrefab() const { return _cardsPackPrefab; }

private:
    std::string _nameTerm = "CardsPack_{0}_Name";
    int _purchaseCost = 0;

    std::shared_ptr<IEquation> _quantityEquation;
    int _uniqueCards = 0;
    float _commonCardsChance = 0;
    float _rareCardsChance = 0;
    float _epicCardsChance = 0;
    float _legendaryCardsChance = 0;
    int _atLeastContainsRares = 0;
    int _atLeastContainsEpics = 0;
    int _atLeastContainsLegendaries = 0;
    std::vector<CardsSet*> _availableSets;

    TextStyle* _textMaterial = nullptr;
    Sprite* _icon = nullptr;
    Sprite* _openIcon = nullptr;
    Prefab _cardsPackPrefab;
};

}
