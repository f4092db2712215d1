#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the settings menu and its panels known to content.
void RegisterSettings();

}
