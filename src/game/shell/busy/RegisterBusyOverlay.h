#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the busy overlay known to content.
void RegisterBusyOverlay();

}
