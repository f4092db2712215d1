#pragma once

namespace com::Ostavel::HalcyraFramework {

/// Lets content name the scenes, managers, providers and connections of the framework's core.
void RegisterCore();

}
