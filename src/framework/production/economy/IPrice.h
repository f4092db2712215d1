#pragma once

#include "engine/core/Event.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

/// A thing that costs: it says whether the player can pay now, announces when that changes, and pays.
class IPrice : public Tracked {
public:
    virtual bool CanPay() const = 0;
    /// Does not test CanPay.
    virtual void Pay() = 0;
    /// Drops all subscribers.
    virtual void Dispose() = 0;

    /// A function, because a price only starts to follow its source when somebody comes to listen.
    virtual Event<IPrice&, bool>& OnCanPayChange() = 0;
    Event<IPrice&> OnPay;
};

}
