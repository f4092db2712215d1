#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the map and its popups known to content.
void RegisterPrestigeScreens();

}
