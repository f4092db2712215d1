/*
 * Pays a prize by one of two routes: a pack is opened and its contents returned, or else the
 * currency is added and its module saved here.
 */
#include "game/state/Prize.h"

#include "framework/production/economy/EconomyModule.h"
#include "game/state/cards/packs/CardsPacksModule.h"

namespace com::Ostavel::Mirefold {

void Prize::Describe(Type<Prize>& type) {
    type.Field("currency", &Prize::_currencyReward).Optional("pack", &Prize::_cardsPackReward);
}

OpenedPack Prize::Pay(CurrencyController& currency, CardsPacksModule& packs) const {
    if (_cardsPackReward)
        return packs.Open(*_cardsPackReward);
    currency.Add(_currencyReward);
    currency.Context()->Persistence().SaveAsync();
    return {};
}

}
