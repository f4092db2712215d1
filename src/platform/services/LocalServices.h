#pragma once

namespace com::Ostavel {

/// Provides every outside service with its local implementation.
void ProvideLocalServices();

}
