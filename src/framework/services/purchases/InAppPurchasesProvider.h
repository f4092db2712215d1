#pragma once

#include "framework/services/purchases/IInAppPurchasesProvider.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

/// What the real and the simulated provider share: the running purchase, the pending ones and the deferred ones.
class InAppPurchasesProvider : public IInAppPurchasesProvider {
public:
    void Setup(InAppPurchasesModule& context) final;
    void Init() final;
    bool IsConnected() const final { return _isConnected; }

    const std::vector<std::shared_ptr<IPurchase>>& PendingPurchases() const final { return _pendingPurchases; }
    void CompletePurchase(std::shared_ptr<IPurchase> purchase) final;

    const std::vector<DeferredPurchase>& DeferredPurchases() const final { return _deferredPurchases; }
    void AddDeferredPurchase(DeferredPurchase purchase) final;
    std::optional<DeferredPurchase> GetDeferredPurchase(const InAppPurchaseProduct& product) const final;

protected:
    InAppPurchasesModule& Context() const { return *_context; }

    // Connecting.
    virtual void Connect() = 0;
    /// Counts as connected from now on, and gives the catalogue the store's data.
    void BindCatalog();

    // The running purchase.
    /// Ends a purchase that cannot start.
    void Refuse(const ProductData& productData, EInAppPurchaseError error);
    /// True, after refusing this purchase, when another is running.
    bool RefuseIfBusy(const ProductData& productData);
    void BeginPurchase(const ProductData& productData);
    /// Whether the store's answer about this product is the one that the running purchase waits for.
    bool IsAwaited(const std::string& productId) const { return _awaitedProductId == productId; }
    /// Ends it with a delivery. False when nobody listens, so that the delivery must not be confirmed.
    bool HandOver(InAppPurchaseResult result);
    void WaitAndEndPurchase(InAppPurchaseResult result);

    /// Keeps a delivery that is not awaited, and announces it a frame later.
    void AddPendingPurchase(std::shared_ptr<IPurchase> purchase);
    void RemovePendingPurchase(const std::shared_ptr<IPurchase>& purchase) { std::erase(_pendingPurchases, purchase); }

private:
    InAppPurchasesModule* _context = nullptr;
    bool _isConnected = false;
    /// Lasts a frame longer than `_awaitedProductId`: until the buyer has been told.
    bool _inAppPurchasing = false;
    std::optional<std::string> _awaitedProductId;
    std::vector<std::shared_ptr<IPurchase>> _pendingPurchases;
    std::vector<DeferredPurchase> _deferredPurchases;
};

}
