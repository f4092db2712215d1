#pragma once

namespace com::Ostavel::HalcyraFramework::inline Economy {

/// Lets content name the currencies, their module and their rules.
void RegisterEconomy();

}
