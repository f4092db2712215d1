/*
 * Declares the one call that registers the types of the deals.
 */
#pragma once

namespace com::Ostavel::HalcyraFramework::inline Deals {

void RegisterDeals();

}
