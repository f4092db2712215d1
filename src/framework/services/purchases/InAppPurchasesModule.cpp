/*
 * Brings the shop up and down: RunSetup prepares persistence, catalogue, provider and discounts in
 * that order, RunInit waits until the provider's connection attempt has ended, and Stop drops the
 * subscriptions and disposes of the discounts and the provider. A RunInit after Stop first
 * rebuilds the persistence and the discounts.
 */
#include "framework/services/purchases/InAppPurchasesModule.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

InAppPurchasesDiscountsController& InAppPurchasesModule::DiscountsController() const {
    return *Handle<InAppPurchasesDiscountsController>(_discountsController.get());
}

void InAppPurchasesModule::RunSetup(Callback callback) {
    CreatePersistence();
    for (InAppPurchaseProduct* product : Settings().ProductsCatalog())
        product->Setup(*this);
    // The provider's Setup reads the saved purchases, so the persistence must exist by now.
    Controller().Setup(*this);
    CreateDiscountsController();
    callback();
}

void InAppPurchasesModule::RunInit(Callback callback) {
    if (_wasStopped) {
        CreatePersistence();
        CreateDiscountsController();
    }
    _onInit = std::move(callback);
    // Subscribed before Init, which can raise OnConnect within the call.
    Controller().OnConnect.Subscribe(this, &InAppPurchasesModule::FinishInit);
    Controller().OnConnectFail.Subscribe(this, &InAppPurchasesModule::FinishInit);
    Controller().Init();
}

void InAppPurchasesModule::Stop() {
    PersistentModule::Stop();
    _wasStopped = true;
    StopWaitingForStore();
    if (_discountsController)
        _discountsController->Dispose();
    Controller().Dispose();
}

/// The discounts start on the provider's next OnConnect, which `Init` raises at once when it is connected.
void InAppPurchasesModule::CreateDiscountsController() {
    _wasStopped = false;
    _discountsController = std::make_unique<InAppPurchasesDiscountsController>(*this);
}

void InAppPurchasesModule::FinishInit() {
    // Unsubscribing first and emptying _onInit make the callback run once, even if the provider
    // connects again later.
    StopWaitingForStore();
    std::exchange(_onInit, {})();
}

void InAppPurchasesModule::StopWaitingForStore() {
    Controller().OnConnect.UnsubscribeAll(this);
    Controller().OnConnectFail.UnsubscribeAll(this);
}

}
