#pragma once

#include "engine/core/Routines.h"
#include "framework/core/rules/Rule.h"

namespace com::Ostavel::HalcyraFramework {

/// Watches a deadline ten times a second and raises OnTimeEnd once when it has passed.
///
/// A deadline that has passed already at Start raises nothing: the caller learns it from the result or TimeLeft.
class Timer : public Rule {
public:
    /// Sets the next deadline. The result belongs to each kind.
    int Start();
    /// Goes on from a saved deadline, and returns how many periods have ended since.
    int Start(double endTime);
    void Stop() { _poll.Kill(); }

    /// On the timer's own clock, which is the real-time clock unless a countdown says otherwise.
    double EndTime() const { return _endTime; }
    /// Negative once the deadline has passed.
    float TimeLeft() const { return static_cast<float>(_endTime - Now()); }
    bool IsRunning() const { return _poll.IsRunning(); }

    /// The timer has stopped by then, and a listener may start it again.
    Event<> OnTimeEnd;

protected:
    virtual double Now() const;
    virtual int SetEndTime() = 0;
    virtual int SetEndTime(double endTime) = 0;

    double _endTime = 0;

private:
    void StartTimer();
    void CheckEnd();

    RoutineHandle _poll;
};

using TimerConfig = ConfigHolder<Timer>;

}
