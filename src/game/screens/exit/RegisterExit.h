#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the exit question known to content.
void RegisterExit();

}
