#pragma once

#include "engine/content/Type.h"
#include "game/state/Framework.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {
class InAppPurchaseProduct;
}

namespace com::Ostavel::Mirefold {

/// A product, and the hard currency that buying it now gives.
struct CurrencyDeal {
    InAppPurchaseProduct* iapProduct = nullptr;
    double currencyAmmount = 0;
};

/// The deal for shortfalls up to some amount.
class CurrencyDealModel {
public:
    /// What it gives: that amount, the shortfall, or the shortfall rounded up.
    enum class ECurrencyAmmountMode { UseCurrencyValue, UseNeeded, UseNeededRounded };

    static void Describe(Type<CurrencyDealModel>& type);

    double CurrencyValue() const { return _currencyValue; }
    CurrencyDeal GetCurrencyDeal(double currencyNeeded) const;

private:
    ECurrencyAmmountMode _currencyValueMode = ECurrencyAmmountMode::UseCurrencyValue;
    double _currencyValue = 0;
    int _roundValue = 1;
    InAppPurchaseProduct* _iapProduct = nullptr;
};

/// Chooses what to offer a player who is short of hard currency.
class NotEnoughCurrencyFactory final : public Asset {
public:
    static void Describe(Type<NotEnoughCurrencyFactory>& type);
    void OnLoad() override;

    /// The first deal that covers the shortfall, or else the last.
    CurrencyDeal GetNotEnoughCurrencyDeal(double currencyNeeded) const;

private:
    std::vector<CurrencyDealModel> _currencyDeals;
};

}
