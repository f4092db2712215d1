#pragma once

#include "framework/production/economy/CurrencyController.h"
#include "framework/production/economy/IPrice.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

/// A price in one currency, with a discount that rules can raise. The discount is never saved.
class CurrencyPrice final : public IPrice {
public:
    static void Describe(Type<CurrencyPrice>& type);

    CurrencyPrice() = default;
    CurrencyPrice(CurrencyController* currency, float baseAmmount, float substractMultiplier = 0);

    CurrencyController* Currency() const { return _currency; }
    float Ammount() const { return _baseAmmount * (1 - _substractMultiplier); }
    bool IsFree() const { return Ammount() <= 0; }

    /// By the published balance, which does not yet show what this frame has spent.
    bool CanPay() const override { return _currency->Value() >= Ammount(); }
    void Pay() override;
    /// Also ends the discount.
    void Dispose() override;
    Event<IPrice&, bool>& OnCanPayChange() override;

    /// Adds to the discount, a fraction of the base price, up to 0.9.
    void ImprovePriceMultiplier(float substractMultiplier);

private:
    void TrackCanPay();

    CurrencyController* _currency = nullptr;
    float _baseAmmount = 0;
    float _substractMultiplier = 0;
    bool _canPay = false;
    Event<IPrice&, bool> _onCanPayChange;
};

/// An asset that owns a price.
class ICurrencyPriceable {
public:
    virtual ~ICurrencyPriceable() = default;
    virtual CurrencyPrice& Price() = 0;
};

}
