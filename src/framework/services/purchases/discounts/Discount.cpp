/*
 * Binds a discount's authored fields to their names.
 */
#include "framework/services/purchases/discounts/Discount.h"

#include "framework/services/purchases/InAppPurchaseProduct.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

void Discount::Describe(Type<Discount>& type) {
    // The range, the begin condition and the timer are all listed whatever the mode, though a mode
    // reads only its own: BeginsWithCondition uses the last two.
    type.Field("defineCoveredProducts", &Discount::_defineCoveredProducts)
        .Field("coveredProducts", &Discount::_coveredProducts)
        .Field("activationMode", &Discount::_activationMode)
        .Field("dateRangeCondition", &Discount::_dateRangeCondition)
        .Field("beginCondition", &Discount::_beginCondition)
        .Field("endTimer", &Discount::_endTimer);
}

}
