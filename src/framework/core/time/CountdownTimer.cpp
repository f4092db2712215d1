/*
 * Computes deadlines for a countdown on either the real or the game clock. A fresh start begins a
 * full period, while a saved deadline is taken over and, for a repeating timer, moved past now
 * with a count of the periods that ended. Each route sets _isNotFirstTime, so the separate first
 * length applies to one start at most.
 */
#include "framework/core/time/CountdownTimer.h"

#include "engine/core/Time.h"
#include "framework/core/log/Log.h"

namespace com::Ostavel::HalcyraFramework {

void CountdownTimerConfig::Describe(Type<CountdownTimerConfig>& type) {
    type.Field("useRealTime", &CountdownTimerConfig::useRealTime)
        .Field("countdownDuration", &CountdownTimerConfig::countdownDuration)
        .Field("distinctFirstTimeDuration", &CountdownTimerConfig::distinctFirstTimeDuration)
        .Field("firstTimeCountdownDuration", &CountdownTimerConfig::firstTimeCountdownDuration);
}

CountdownTimerConfig::CountdownTimerConfig(const CountdownTimer& timer)
    : useRealTime(timer._useRealTime), countdownDuration(timer._countdownDuration),
      distinctFirstTimeDuration(timer._distinctFirstTimeDuration),
      firstTimeCountdownDuration(timer._firstTimeCountdownDuration) {}

std::shared_ptr<CountdownTimer> CountdownTimerConfig::Get() const {
    return std::make_shared<CountdownTimer>(*this);
}

void CountdownTimer::Describe(Type<CountdownTimer>& type) {
    type.Field("useRealTime", &CountdownTimer::_useRealTime)
        .Field("countdownDuration", &CountdownTimer::_countdownDuration)
        .Field("distinctFirstTimeDuration", &CountdownTimer::_distinctFirstTimeDuration)
        .Field("firstTimeCountdownDuration", &CountdownTimer::_firstTimeCountdownDuration)
        .Field("onceTimer", &CountdownTimer::_onceTimer);
}

CountdownTimer::CountdownTimer(int duration, bool useRealTime, int firstTimeCountdownDuration)
    : _useRealTime(useRealTime), _countdownDuration(duration),
      _distinctFirstTimeDuration(firstTimeCountdownDuration > 0),
      _firstTimeCountdownDuration(firstTimeCountdownDuration) {}

CountdownTimer::CountdownTimer(const CountdownTimerConfig& config)
    : CountdownTimer(config.countdownDuration, config.useRealTime, config.firstTimeCountdownDuration) {
    // The delegated constructor derived this flag from the duration, so the config's own value has
    // to replace it.
    _distinctFirstTimeDuration = config.distinctFirstTimeDuration;
}

int CountdownTimer::CurrentCountdownDuration() const {
    return _distinctFirstTimeDuration && !_isNotFirstTime ? _firstTimeCountdownDuration : _countdownDuration;
}

double CountdownTimer::Now() const {
    return _useRealTime ? Time::Real() : Time::Game();
}

int CountdownTimer::SetEndTime() {
    return BeginPeriod(CurrentCountdownDuration());
}

int CountdownTimer::SetEndTime(double endTime) {
    // The fmod and division below need a finite deadline and a period above 0; a once timer
    // returns before them. The fallback uses the ordinary length, even on a first start.
    if (!std::isfinite(endTime) || (_countdownDuration <= 0 && !_onceTimer))
        return BeginPeriod(_countdownDuration);

    _endTime = endTime;
    _isNotFirstTime = true;
    const double overdue = Now() - endTime;
    if (_onceTimer)
        return overdue > 0 ? 1 : 0;
    // A deadline of this very moment has ended too: no poll would ever report it.
    if (overdue < 0)
        return 0;
    // With a period of 60 and a deadline 150 seconds ago, the remainder is 30, so the next end is
    // 30 seconds away and the count is 3. An overdue of 0 gives a full period and a count of 1.
    _endTime = Now() + (_countdownDuration - std::fmod(overdue, _countdownDuration));
    return Saturate<int>(std::floor(overdue / _countdownDuration) + 1);
}

int CountdownTimer::BeginPeriod(int duration) {
    // Logged but not refused: the end then lies at or before now.
    if (duration <= 0)
        Log::Error("A countdown needs a period above 0 seconds, not {0}", duration);
    _endTime = Now() + duration;
    _isNotFirstTime = true;
    return 0;
}

}
