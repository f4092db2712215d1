#pragma once

namespace com::Ostavel {

/// Where time comes from. Only the frame loop reads it; everything else asks Time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from any fixed moment; never goes back, and runs through system sleep.
    virtual double Elapsed() const = 0;
    /// The wall clock, in seconds since 1970-01-01 00:00 UTC.
    virtual double UnixTime() const = 0;
};

/// The machine's clocks.
class SystemClock final : public Clock {
public:
    double Elapsed() const override;
    double UnixTime() const override;
};

/// A clock that moves only when told to, for tests and the driver.
class ManualClock final : public Clock {
public:
    /// 2027-01-15 09:00 UTC.
    static constexpr double DefaultDate = 1800003600;

    explicit ManualClock(double unixTime = DefaultDate) : _unixTimeAtZero(unixTime) {}

    double Elapsed() const override { return _elapsed; }
    double UnixTime() const override { return _unixTimeAtZero + _elapsed; }

    void Advance(double seconds) { _elapsed += seconds; }
    /// As a person who sets the date: no time passes.
    void SetUnixTime(double unixTime) { _unixTimeAtZero = unixTime - _elapsed; }

private:
    double _elapsed = 0;
    double _unixTimeAtZero;
};

}
