/*
 * Lets a catalogue purchase serve as a price. Whether it can be paid depends on the module being
 * initialized and the store connected, and Init waits for these in turn and then announces it. Pay
 * raises OnPay only after a complete purchase.
 */
#include "framework/services/purchases/rules/InAppPurchasePrice.h"

#include "framework/services/purchases/InAppPurchasesModule.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

void InAppPurchasePrice::Describe(Type<InAppPurchasePrice>& type) {
    type.Field("inAppPurchasesModule", &InAppPurchasePrice::_inAppPurchasesModule)
        .Field("iapProduct", &InAppPurchasePrice::_iapProduct);
}

void InAppPurchasePrice::Init() {
    if (!_inAppPurchasesModule->IsInitialized())
        return _inAppPurchasesModule->OnInitialize.SubscribeOnce(this, [this] {
            // The connection that initialized the module is already being raised, too late to subscribe to.
            CanPay() ? _onCanPayChange.Raise(*this, true) : Init();
        });
    _inAppPurchasesModule->Controller().OnConnect.SubscribeOnce(this, [this] { _onCanPayChange.Raise(*this, true); });
}

bool InAppPurchasePrice::CanPay() const {
    return _inAppPurchasesModule->IsInitialized() && _inAppPurchasesModule->Controller().IsConnected();
}

void InAppPurchasePrice::Pay() {
    // The result may arrive after this price is gone; the handler is tied to its lifetime because
    // it uses this object.
    _iapProduct->Purchase(WhileAlive(this, [this](const InAppPurchaseResult& result) {
        if (result.IsComplete())
            OnPay.Raise(*this);
    }));
}

void InAppPurchasePrice::Dispose() {
    _onCanPayChange.Clear();
    OnPay.Clear();
    // Either wait may still be pending, so both are cancelled.
    _inAppPurchasesModule->OnInitialize.UnsubscribeAll(this);
    _inAppPurchasesModule->Controller().OnConnect.UnsubscribeAll(this);
}

}
