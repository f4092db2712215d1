/*
 * Takes a discounted amount from a currency and tells listeners when the player becomes able or
 * unable to pay. The last known answer is kept in _canPay; a published change of the currency or a
 * raised discount compares it with a fresh one and announces a difference.
 */
#include "framework/production/economy/CurrencyPrice.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

void CurrencyPrice::Describe(Type<CurrencyPrice>& type) {
    type.Field("currency", &CurrencyPrice::_currency)
        .Field("baseAmmount", &CurrencyPrice::_baseAmmount)
        .Field("substractMultiplier", &CurrencyPrice::_substractMultiplier);
}

CurrencyPrice::CurrencyPrice(CurrencyController* currency, float baseAmmount, float substractMultiplier)
    : _currency(currency), _baseAmmount(baseAmmount), _substractMultiplier(substractMultiplier) {}

void CurrencyPrice::Pay() {
    _currency->Substract(Ammount());
    // Raised for a free price too, where Substract ignores the amount of 0.
    OnPay.Raise(*this);
}

void CurrencyPrice::Dispose() {
    if (_currency)
        _currency->OnChange.UnsubscribeAll(this);
    _substractMultiplier = 0;
    _onCanPayChange.Clear();
    OnPay.Clear();
}

Event<IPrice&, bool>& CurrencyPrice::OnCanPayChange() {
    // A currency drops its subscribers with each scene, while an authored price lives on.
    const bool isFollowing = _currency->OnChange.IsSubscribed(this, &CurrencyPrice::TrackCanPay);
    if (!isFollowing)
        _currency->OnChange.Subscribe(this, &CurrencyPrice::TrackCanPay);
    // Without a subscription or listeners, _canPay may be out of date, so it is read anew without
    // an event. Otherwise it stays, so that present listeners still hear of a change not yet
    // announced.
    if (!isFollowing || !_onCanPayChange.HasSubscribers())
        _canPay = CanPay();
    return _onCanPayChange;
}

void CurrencyPrice::ImprovePriceMultiplier(float substractMultiplier) {
    constexpr float maxDiscount = 0.9f;
    // Discounts add up: 0.25 twice gives 0.5, so a base of 200 costs 100.
    _substractMultiplier = std::min(_substractMultiplier + substractMultiplier, maxDiscount);
    TrackCanPay();
}

void CurrencyPrice::TrackCanPay() {
    if (std::exchange(_canPay, CanPay()) != CanPay())
        _onCanPayChange.Raise(*this, _canPay);
}

}
