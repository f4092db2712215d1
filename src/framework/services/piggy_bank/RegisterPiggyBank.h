/*
 * Declares the one call that registers the piggy bank's types.
 */
#pragma once

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

void RegisterPiggyBank();

}
