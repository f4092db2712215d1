/*
 * Registers the module, settings and deal types, and the deal reward with its config under a full
 * type name.
 */
#include "framework/services/deals/RegisterDeals.h"

#include "framework/services/deals/DealReward.h"
#include "framework/services/deals/DealsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Deals {

void RegisterDeals() {
    Types::Register<DealsModule, DealsSettings, Deal>();
    RuleTypes::Register<DealReward, DealRewardConfig>("com.Ostavel.HalcyraFramework.Deals.DealRewardConfig");
}

}
