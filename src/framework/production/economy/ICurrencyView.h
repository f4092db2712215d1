#pragma once

#include "engine/core/Math.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

/// The counter that shows a currency. It keeps a copy of the balance, so that coins can count when they land.
class ICurrencyView {
public:
    virtual ~ICurrencyView() = default;

    // These change the displayed copy alone.
    virtual void Add(double amount) = 0;
    virtual void Substract(double amount) = 0;
    /// Flies coins to the counter, which adds the amount when the last arrives.
    virtual void CurrencyExplossion(double amount, Vector2 worldPosition) = 0;

    // What may be spent is the smaller of the copy and the published balance.
    virtual bool CanSpend(double amount) const = 0;
    virtual double GetAvailableValue() const = 0;
};

}
