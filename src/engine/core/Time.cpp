/*
 * Keeps the clocks that a frame reads, measured from the origin that Start sets.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

#include <ctime>

namespace com::Ostavel {

double Time::LocalOffset(double utc) {
    const auto moment = Saturate<std::time_t>(utc);
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}

void Time::Start(const Clock& clock) {
    _origin = clock.Elapsed();
    _game = 0;
    _delta = 0;
    _frameCount = 0;
    Sample(clock);
}

void Time::Sample(const Clock& clock) {
    _real = clock.Elapsed() - _origin;
    _utc = clock.UnixTime();
}

void Time::BeginFrame(const Clock& clock) {
    // What a Sample has added since the last frame is already in `before`, so game time skips it:
    // a frame at 5.0, a Sample at 8.0 and a frame at 8.1 give a delta of about 0.1.
    const double before = _real;
    Sample(clock);
    _game += _real - before;
    _delta = static_cast<float>(_real - before);
    ++_frameCount;
}

double Time::SinceSample(const Clock& clock) {
    return clock.Elapsed() - _origin - _real;
}

}
