/*
 * Works out the next end of a daily timer from the clock's second of the day, and that of a fixed
 * one from a stored timestamp.
 */
#include "framework/core/time/CalendarTimers.h"

#include "framework/core/time/TimeHelper.h"

namespace com::Ostavel::HalcyraFramework {

void DailyTimer::Describe(Type<DailyTimer>& type) {
    type.Field("dailyEndTime", &DailyTimer::_dailyEndTime);
}

int DailyTimer::SetEndTime() {
    const double untilToday = _dailyEndTime - TimeHelper::GetDateTime().SecondsOfDay();
    const bool isToday = untilToday > 0;
    _endTime = Now() + untilToday + (isToday ? 0 : DateTime::SecondsPerDay);
    return isToday ? 1 : 0;
}

int DailyTimer::SetEndTime(double endTime) {
    SetEndTime();
    // A saved deadline still ahead, or NaN, gives 0. A passed one lying two days before the new
    // end gives 2, and one closer than half a day still gives 1.
    if (!(endTime <= Now()))
        return 0;
    return std::max(1, Saturate<int>(std::round((_endTime - endTime) / DateTime::SecondsPerDay)));
}

void FixedDateTimeTimer::Describe(Type<FixedDateTimeTimer>& type) {
    type.Field("endTimestamp", &FixedDateTimeTimer::_endTimestamp);
}

int FixedDateTimeTimer::SetEndTime() {
    _endTime = TimeHelper::TimestampToRealTime(_endTimestamp);
    return Now() >= _endTime ? 1 : 0;
}

}
