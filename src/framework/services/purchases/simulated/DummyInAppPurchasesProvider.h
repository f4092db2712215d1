#pragma once

#include "engine/scene/Prefab.h"
#include "framework/services/purchases/InAppPurchasesProvider.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases::Dummy {

/// A store for developers that needs no service: its screen asks how each purchase should end.
class DummyInAppPurchasesProvider final : public InAppPurchasesProvider {
public:
    static void Describe(Type<DummyInAppPurchasesProvider>& type);

    void Dispose() override;
    void PurchaseProduct(const ProductData& productData,
                         std::optional<InAppPurchases::DeferredPurchase> record) override;
    std::shared_ptr<IProductDataBridge> GetProductDataBridge(const std::string& productId) override;

    // The screen's three answers.
    void ProcessPurchase(const ProductData& product);
    void DeferredPurchase(const ProductData& product);
    void CancelPurchase(const ProductData& product);

    /// What buying gives: the authored failure, or else a completed purchase.
    InAppPurchaseResult ProcessPurchaseProduct(const ProductData& product) const;

private:
    void Connect() override;
    bool KeepsDeliveries() const override { return false; }
    void Deliver(const ProductData& product);

    float _connectionDelay = 0.5f;
    EInAppPurchaseState _state = EInAppPurchaseState::Completed;
    EInAppPurchaseError _error = EInAppPurchaseError::None;
    float _deferredPurchaseDuration = 30;
    Prefab _screenPrefab;

    /// Owns the connection and the arrivals that are still to come.
    Tracked _scheduled;
};

}
