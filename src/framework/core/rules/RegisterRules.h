#pragma once

namespace com::Ostavel::HalcyraFramework {

/// Lets content and holders name the general equations, timers, conditions and rewards.
void RegisterRules();

}
