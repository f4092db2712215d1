#pragma once

#include "framework/core/time/DateTime.h"
#include "framework/core/time/Timer.h"

namespace com::Ostavel::HalcyraFramework {

/// Ends at the same time of the UTC day. `Start()` returns 1 when that is still today, and 0 when it is tomorrow.
class DailyTimer : public Timer {
public:
    static void Describe(Type<DailyTimer>& type);

    /// In seconds after midnight.
    explicit DailyTimer(int endTime = 0) : _dailyEndTime(endTime) {}

private:
    int SetEndTime() override;
    int SetEndTime(double endTime) override;

    int _dailyEndTime;
};

/// Ends at one moment of the game clock. Either Start returns 1 when that has been reached, and otherwise 0.
class FixedDateTimeTimer : public Timer {
public:
    static void Describe(Type<FixedDateTimeTimer>& type);

    explicit FixedDateTimeTimer(double endTimestamp = 0) : _endTimestamp(endTimestamp) {}
    explicit FixedDateTimeTimer(DateTime dateTime) : _endTimestamp(dateTime.Timestamp()) {}

    double EndTimestamp() const { return _endTimestamp; }
    DateTime GetDateTime() const { return DateTime::FromTimestamp(_endTimestamp); }

private:
    int SetEndTime() override;
    int SetEndTime(double) override { return SetEndTime(); }

    double _endTimestamp;
};

}
