#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the special event's screens and links known to content.
void RegisterSpecialEventScreens();

}
