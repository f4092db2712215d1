#pragma once

#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

/// The moment each day begins anew, as deadlines on the real-time clock.
class DailyReset {
public:
    /// In seconds after midnight UTC.
    explicit DailyReset(int resetTime) : _resetTime(resetTime) {}

    /// Now, when now is that very moment.
    double Next() const;
    /// The same, but never the deadline that has just been served, which the two clocks may put a hair apart.
    double NextAfter(double served) const;

private:
    int _resetTime;
};

}
