/*
 * Makes the purchases types known to the framework's registries and registers the local store. The
 * module, its settings and assets, and both kinds of provider go in as plain types, while the
 * purchase condition goes in as a rule.
 */
#include "framework/services/purchases/RegisterInAppPurchases.h"

#include "framework/services/purchases/InAppPurchasesModule.h"
#include "framework/services/purchases/rules/PurchaseCondition.h"
#include "framework/services/purchases/simulated/DummyInAppPurchaseScreen.h"
#include "framework/services/purchases/simulated/DummyInAppPurchasesProvider.h"
#include "framework/services/purchases/store/StoreInAppPurchasesProvider.h"
#include "platform/services/store/LocalStoreService.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

void RegisterInAppPurchases() {
    Types::Register<InAppPurchasesModule, InAppPurchasesSettings, InAppPurchaseProduct, Discount>();
    Types::Register<StoreInAppPurchasesProvider, Dummy::DummyInAppPurchasesProvider, Dummy::DummyInAppPurchaseScreen>();
    // The rule is registered under an explicit string that differs from the class name, so
    // renaming the class does not change it.
    RuleTypes::Register<PurchaseCondition>("com.Ostavel.HalcyraFramework.InAppPurchases.PurchaseConditionConfig");
    RegisterLocalStore();
}

}
