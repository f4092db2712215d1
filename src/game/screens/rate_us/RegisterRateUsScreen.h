#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the rating question known to content.
void RegisterRateUsScreen();

}
