/*
 * Reads the machine's clocks in seconds: CLOCK_BOOTTIME goes on counting during sleep, while
 * CLOCK_REALTIME jumps when the date is set.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace com::Ostavel {
namespace {

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}

double SystemClock::Elapsed() const {
    return Read(CLOCK_BOOTTIME);
}

double SystemClock::UnixTime() const {
    return Read(CLOCK_REALTIME);
}

}
