/*
 * Picks the product to offer for a currency shortfall and works out how much currency comes with
 * it. The factory chooses a deal by its value, and the deal then sets the amount by its mode.
 * OnLoad rejects an empty list, which the fallback to the last deal depends on.
 */
#include "game/state/shop/NotEnoughCurrencyFactory.h"

#include "framework/core/log/Log.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"

namespace com::Ostavel::Mirefold {

void CurrencyDealModel::Describe(Type<CurrencyDealModel>& type) {
    type.Field("currencyValueMode", &CurrencyDealModel::_currencyValueMode)
        .Field("currencyValue", &CurrencyDealModel::_currencyValue)
        .Field("roundValue", &CurrencyDealModel::_roundValue)
        .Field("iapProduct", &CurrencyDealModel::_iapProduct);
}

CurrencyDeal CurrencyDealModel::GetCurrencyDeal(double currencyNeeded) const {
    switch (_currencyValueMode) {
    case ECurrencyAmmountMode::UseNeeded: return {_iapProduct, currencyNeeded};
    case ECurrencyAmmountMode::UseNeededRounded: {
        // At least 1, so a stored 0 cannot divide. A need of 130 with a step of 50 gives 3 steps,
        // or 150.
        const double step = std::max(_roundValue, 1);
        return {_iapProduct, std::ceil(currencyNeeded / step) * step};
    }
    default: return {_iapProduct, _currencyValue};
    }
}

void NotEnoughCurrencyFactory::Describe(Type<NotEnoughCurrencyFactory>& type) {
    type.Field("currencyDeals", &NotEnoughCurrencyFactory::_currencyDeals);
}

void NotEnoughCurrencyFactory::OnLoad() {
    if (_currencyDeals.empty())
        throw DataError(AssetName() + " needs at least one deal");
}

CurrencyDeal NotEnoughCurrencyFactory::GetNotEnoughCurrencyDeal(double currencyNeeded) const {
    // The list is not sorted here, so it should rise in value: with 100, 500 and 1000, a need of
    // 300 takes 500.
    for (const CurrencyDealModel& deal : _currencyDeals) {
        if (deal.CurrencyValue() >= currencyNeeded)
            return deal.GetCurrencyDeal(currencyNeeded);
    }
    Log::Error("Currency value is too high: {0}", currencyNeeded);
    return _currencyDeals.back().GetCurrencyDeal(currencyNeeded);
}

}
