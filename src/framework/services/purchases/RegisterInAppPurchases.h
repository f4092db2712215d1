/*
 * Declares the one call that registers the purchases types and rule.
 */
#pragma once

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

void RegisterInAppPurchases();

}
