#pragma once

namespace com::Ostavel::HalcyraFramework {

/// Adverts, timed rewards, analytics, notifications, the rating prompt, achievements, leaderboards and cloud saves.
void RegisterOutsideServices();

}
