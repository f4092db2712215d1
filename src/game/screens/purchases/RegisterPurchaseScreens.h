#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the purchase flow, its button and its popups known to content.
void RegisterPurchaseScreens();

}
