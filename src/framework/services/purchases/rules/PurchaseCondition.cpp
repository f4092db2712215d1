/*
 * Creates the controller that is met by a completed purchase. Attach waits for the module, then
 * listens to the purchase results of its controller until one is complete.
 */
#include "framework/services/purchases/rules/PurchaseCondition.h"

#include "framework/services/purchases/InAppPurchasesModule.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

void PurchaseCondition::Describe(Type<PurchaseCondition>& type) {
    type.Field("inAppPurchasesModule", &PurchaseCondition::_inAppPurchasesModule);
}

std::shared_ptr<IConditionController> PurchaseCondition::GetController() const {
    return std::make_shared<PurchaseConditionController>(*this);
}

void PurchaseConditionController::Attach() {
    InAppPurchasesModule* module = Condition().GetInAppPurchasesModule();
    WhenInitialized(module, [this, module] {
        // A plain watch, not a single-use one: a failed or cancelled purchase must leave the
        // condition waiting for the next.
        Watch(module->Controller().OnInAppPurchaseEnd, [this](const InAppPurchaseResult& result) {
            if (!result.IsComplete())
                return;
            // Watching ends first, so later purchases cannot settle it again.
            StopWatching();
            Settle(true);
        });
    });
}

}
