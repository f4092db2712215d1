#pragma once

namespace com::Ostavel::HalcyraFramework {

/// Boost, expansions, improvements, prestige, locations, tap events and flying elements.
void RegisterProgression();

}
