#pragma once

#include "framework/production/economy/CurrencyController.h"
#include "game/state/cards/packs/CardsPackController.h"

namespace com::Ostavel::Mirefold {

enum class ERewardType { Currency, CardsPack };

/// What an objective or a set of event missions pays: a pack where one is named, else an amount of currency.
class Prize {
public:
    static void Describe(Type<Prize>& type);

    ERewardType RewardType() const { return _cardsPackReward ? ERewardType::CardsPack : ERewardType::Currency; }
    double CurrencyReward() const { return _currencyReward; }
    CardsPack* CardsPackReward() const { return _cardsPackReward; }

    /// Gives it to the player and saves what it changed. The result is empty for a currency.
    OpenedPack Pay(CurrencyController& currency, CardsPacksModule& packs) const;

private:
    double _currencyReward = 0;
    CardsPack* _cardsPackReward = nullptr;
};

}
