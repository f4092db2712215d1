#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the currency counters known to content.
void RegisterCounters();

}
