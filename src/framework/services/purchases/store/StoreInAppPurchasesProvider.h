/*
 * Sells through a store that answers later, by callbacks: Connect asks it to initialise, one of
 * two callbacks ends that attempt, and a started purchase ends in processing, deferral or failure.
 */
#pragma once

#include "engine/core/Routines.h"
#include "framework/services/purchases/InAppPurchasesProvider.h"
#include "platform/services/store/IStoreService.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

/// Buys from the platform's store. It tries to connect every 15 seconds until that succeeds.
class StoreInAppPurchasesProvider final : public InAppPurchasesProvider, public IStoreListener {
public:
    static constexpr double ReconnectSeconds = 15;

    void Dispose() override { _connectCoroutine.Kill(); }
    void PurchaseProduct(const ProductData& productData, std::optional<DeferredPurchase> record) override;
    std::shared_ptr<IProductDataBridge> GetProductDataBridge(const std::string& productId) override;

private:
    void Connect() override;
    void ConnectGamingServices();
    void ReconnectLater();

    // The store's answers.
    void OnInitialized() override;
    void OnInitializeFailed(EInitializationFailureReason reason, const std::optional<std::string>& message) override;
    EPurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnDeferredPurchase(const StoreProduct& product, EStoreStorage storage) override;
    void OnPurchaseFailed(const StoreProduct& product, EPurchaseFailureReason reason, EStoreStorage storage) override;

    void KeepPending(const StoreProduct& product);

    // The one retry that may be waiting. Connect kills it first, so a direct call leaves no second
    // attempt behind.
    RoutineHandle _connectCoroutine;
    // True from the request to either initialise callback; meanwhile another Connect returns
    // without asking again.
    bool _isConnecting = false;
};

}
