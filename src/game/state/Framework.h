#pragma once

/// \file
/// Lets the game's code use the framework's names without qualifying them.

namespace com::Ostavel::HalcyraFramework {}

namespace com::Ostavel::Mirefold {

using namespace HalcyraFramework;

}
