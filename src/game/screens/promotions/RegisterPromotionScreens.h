#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the two promotion popups known to content.
void RegisterPromotionScreens();

}
