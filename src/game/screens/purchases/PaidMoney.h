#pragma once

#include "engine/scene/Node.h"
#include "game/state/Framework.h"

namespace com::Ostavel::HalcyraFramework {
class IRewardController;
inline namespace Economy {
class CurrencyController;
}
}

namespace com::Ostavel::Mirefold {

/// An amount that is in a balance already, and has still to reach its counter.
struct PaidMoney {
    /// Has no currency for a reward that paid none.
    static PaidMoney Of(IRewardController& reward);

    // Both do nothing without a currency or a counter.
    void FlyFrom(Vector2 world) const;
    void AddToCounter() const;

    CurrencyController* currency = nullptr;
    double amount = 0;
};

}
