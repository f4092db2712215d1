#pragma once

#include <cstdint>

namespace com::Ostavel {

class Clock;

/// The clocks as they stood when this frame, or this pause or resume, began. All in seconds.
class Time {
public:
    /// Since the start; runs through pauses and system sleep.
    static double Real() { return _real; }
    /// Since the start; stands still while the application is paused.
    static double Game() { return _game; }
    /// The game time since the last frame. It can be 0.
    static float Delta() { return _delta; }
    static std::uint64_t FrameCount() { return _frameCount; }
    static constexpr float FixedDelta = 0.02f;

    /// The wall clock, since 1970-01-01 00:00 UTC. The player can set it back.
    static double Utc() { return _utc; }
    static double Local() { return _utc + LocalOffset(_utc); }
    /// How far the local zone is ahead of UTC at the given moment.
    static double LocalOffset(double utc);

private:
    friend class Application;

    static void Start(const Clock& clock);
    /// Moves the real and wall clocks alone.
    static void Sample(const Clock& clock);
    static void BeginFrame(const Clock& clock);
    static double SinceSample(const Clock& clock);

    static inline double _origin = 0;
    static inline double _real = 0;
    static inline double _game = 0;
    static inline double _utc = 0;
    static inline float _delta = 0;
    static inline std::uint64_t _frameCount = 0;
};

}
