#pragma once

#include "framework/production/economy/IPrice.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

/// A price that is paid by buying a catalogue entry. A purchase that fails or is deferred pays nothing.
class InAppPurchasePrice final : public IPrice {
public:
    static void Describe(Type<InAppPurchasePrice>& type);

    InAppPurchaseProduct& IapProduct() const { return *_iapProduct; }

    /// Makes OnCanPayChange announce the store's next connection.
    void Init();
    bool CanPay() const override;
    void Pay() override;
    void Dispose() override;
    Event<IPrice&, bool>& OnCanPayChange() override { return _onCanPayChange; }

private:
    InAppPurchasesModule* _inAppPurchasesModule = nullptr;
    InAppPurchaseProduct* _iapProduct = nullptr;
    Event<IPrice&, bool> _onCanPayChange;
};

}
