#pragma once

#include "framework/core/persistence/PersistenceSettings.h"
#include "framework/production/economy/CurrencyController.h"
#include "game/state/cards/CardsSet.h"

namespace com::Ostavel::Mirefold {

/// A collection of cards, and what upgrading them costs.
class CardsSettings final : public PersistenceSettings {
public:
    static void Describe(Type<CardsSettings>& type);

    // Both in the order they are shown.
    const std::vector<CardsSet*>& CardsSets() const { return _cardsSets; }
    const std::vector<CardRarity*>& Rarities() const { return _rarities; }
    CardsSet* GetCardsSetByKey(std::string_view key) const;

    CurrencyController* PurchaseCurrency() const { return _purchaseCurrency; }
    /// `{level}`: the copies it takes to reach the next.
    const IEquation& LevelUpgradeCardsQuantityCostEquation() const { return *_levelUpgradeCardsQuantityCostEquation; }

    // For balancing and checking the content. An effect on all targets matches every index, and locked sets count.
    static const CardMechanic* GetCardMechanic(const CardModel& card, CardMechanic::EMechanic mechanicType,
                                               int targetIndex);
    std::vector<CardModel*> GetCardsWithMechanic(CardMechanic::EMechanic mechanicType, int targetIndex) const;
    /// What all those cards add up to at their top levels.
    double GetMaxValueForMechanic(CardMechanic::EMechanic mechanicType, int targetIndex) const;
    /// Logs each key that is used twice; legendary cards are not looked at.
    void CheckDuplicateCardKeys() const;

private:
    std::vector<CardsSet*> _cardsSets;
    std::vector<CardRarity*> _rarities;
    CurrencyController* _purchaseCurrency = nullptr;
    std::shared_ptr<IEquation> _levelUpgradeCardsQuantityCostEquation;
};

}
