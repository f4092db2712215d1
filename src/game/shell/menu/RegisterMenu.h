#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the bottom menu known to content.
void RegisterMenu();

}
