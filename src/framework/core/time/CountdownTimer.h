#pragma once

#include "framework/core/time/Timer.h"

namespace com::Ostavel::HalcyraFramework {

class CountdownTimer;

struct CountdownTimerConfig {
    static void Describe(Type<CountdownTimerConfig>& type);

    CountdownTimerConfig() = default;
    explicit CountdownTimerConfig(const CountdownTimer& timer);
    std::shared_ptr<CountdownTimer> Get() const;

    /// The game-time clock, the other choice, stands still while the game is in the background.
    bool useRealTime = false;
    int countdownDuration = 0;
    bool distinctFirstTimeDuration = false;
    int firstTimeCountdownDuration = 0;
};

/// Ends a number of seconds after it was started. The first period may have a length of its own.
class CountdownTimer : public Timer {
public:
    static void Describe(Type<CountdownTimer>& type);

    explicit CountdownTimer(int duration = 0, bool useRealTime = true, int firstTimeCountdownDuration = 0);
    explicit CountdownTimer(const CountdownTimerConfig& config);

    int CountdownDuration() const { return _countdownDuration; }
    /// The length of the period that a Start would begin now.
    int CurrentCountdownDuration() const;

private:
    friend CountdownTimerConfig;

    double Now() const override;
    int SetEndTime() override;
    int SetEndTime(double endTime) override;
    int BeginPeriod(int duration);

    bool _useRealTime;
    int _countdownDuration;
    bool _distinctFirstTimeDuration;
    int _firstTimeCountdownDuration;
    /// A saved deadline that has passed is kept, rather than followed by further periods.
    bool _onceTimer = false;
    bool _isNotFirstTime = false;
};

}
