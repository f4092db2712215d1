/*
 * Sets a deadline through the derived class, then polls the clock until it has passed.
 */
#include "framework/core/time/Timer.h"

#include "engine/core/Time.h"

namespace com::Ostavel::HalcyraFramework {

int Timer::Start() {
    const int result = SetEndTime();
    StartTimer();
    return result;
}

int Timer::Start(double endTime) {
    const int result = SetEndTime(endTime);
    StartTimer();
    return result;
}

double Timer::Now() const {
    return Time::Real();
}

void Timer::StartTimer() {
    constexpr double pollPeriod = 0.1;
    Stop();
    if (_endTime > Now())
        _poll = Routines::Every(this, pollPeriod, [this] { CheckEnd(); });
}

void Timer::CheckEnd() {
    if (Now() <= _endTime)
        return;
    // Stopping comes first, or it would kill the poll of a listener that restarts the timer.
    Stop();
    OnTimeEnd.Raise();
}

}
