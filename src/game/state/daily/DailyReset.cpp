/*
 * Turns a time of day into the next deadline on the real-time clock.
 */
#include "game/state/daily/DailyReset.h"

#include "engine/core/Time.h"
#include "framework/core/time/TimeHelper.h"

namespace com::Ostavel::Mirefold {

double DailyReset::Next() const {
    const DateTime now = TimeHelper::GetDateTime();
    const double wait = _resetTime - now.SecondsOfDay();
    // With a reset at 3600 and 7200 seconds of the day gone, the wait is -3600 + 86400 = 82800
    // seconds.
    return Time::Real() + (wait < 0 ? wait + DateTime::SecondsPerDay : wait);
}

double DailyReset::NextAfter(double served) const {
    constexpr double tolerance = 1;
    const double next = Next();
    // If 1000 was served and Next gives 1000.4, that is below 1001 and counts as the same
    // deadline, so a day is added.
    return next < served + tolerance ? next + DateTime::SecondsPerDay : next;
}

}
