#pragma once

#include "framework/core/rules/ICondition.h"
#include "game/state/cards/CardModel.h"

namespace com::Ostavel::Mirefold {

/// One page of the collection: some cards and a legendary one. While it is locked, packs do not draw from it.
class CardsSet final : public Asset {
public:
    static void Describe(Type<CardsSet>& type);

    const std::string& Key() const { return AssetName(); }
    std::string NameTerm() const { return "CardsSet_" + Key() + "_Name"; }
    std::string Name() const;
    Sprite* Emblem() const { return _emblem; }

    // Its cards.
    CardModel& LegendaryCard() const { return *_legendaryCard; }
    /// Without the legendary one.
    const std::vector<CardModel*>& Cards() const { return _cards; }
    std::vector<CardModel*> CardsLegendaryFirst() const;
    std::vector<CardModel*> CardsLegendaryLast() const;

    // Each of these appends cards, the legendary first, to the list of their rarity, where there is one.
    void GetCards(RarityCards& rarityCards) const;
    void GetCardsWithTarget(RarityCards& rarityCards, int generatorIndex) const;
    void GetCardsWithTargetAll(RarityCards& rarityCards) const;

    // Unlocking, which is worked out anew in every scene.
    /// Null for a set that is open from the start.
    const ICondition* UnlockCondition() const { return _unlockCondition.get(); }
    bool IsUnlocked() const { return _isUnlocked; }
    bool CanShow() const { return _isUnlocked || !_hideIfIsLocked; }

    // For the manager, in this order.
    void Setup();
    void Init();
    void Dispose();

    /// Only for a set that unlocks during play.
    Event<> OnUnlock;

private:
    void Sort(RarityCards& rarityCards, const std::function<bool(const CardModel&)>& accept) const;
    void Unlock();

    std::shared_ptr<ICondition> _unlockCondition;
    bool _hideIfIsLocked = false;
    Sprite* _emblem = nullptr;
    CardModel* _legendaryCard = nullptr;
    std::vector<CardModel*> _cards;

    std::shared_ptr<IConditionController> _unlockConditionController;
    bool _isUnlocked = false;
};

}
