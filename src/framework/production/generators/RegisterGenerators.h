#pragma once

namespace com::Ostavel::HalcyraFramework::inline Generators {

/// Lets content name the generators, their module and their rules.
void RegisterGenerators();

}
