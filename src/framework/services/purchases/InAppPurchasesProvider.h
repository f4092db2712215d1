#pragma once

#include "framework/services/purchases/DeliveredPurchases.h"
#include "framework/services/purchases/IInAppPurchasesProvider.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

/// What the real and the simulated provider share: the running purchase, the pending ones, the deferred ones, and
/// the transactions delivered.
class InAppPurchasesProvider : public IInAppPurchasesProvider {
public:
    void Setup(InAppPurchasesModule& context) final;
    void Init() final;
    bool IsConnected() const final { return _isConnected; }

    const std::vector<std::shared_ptr<IPurchase>>& PendingPurchases() const final { return _pendingPurchases; }
    void CompletePurchase(std::shared_ptr<IPurchase> purchase, const Callback& take = {}) final;

    const std::vector<DeferredPurchase>& DeferredPurchases() const final { return _deferredPurchases; }
    void AddDeferredPurchase(DeferredPurchase purchase) final;
    std::optional<DeferredPurchase> GetDeferredPurchase(const InAppPurchaseProduct& product) const final;

    const std::vector<DeferredPurchase>& UntoldDeliveries() const final { return _untold; }
    void TellUntoldDeliveries() final;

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
    /// Saves `record` at once, before the store is asked. False, with the purchase refused and the record forgotten,
    /// when that save has not landed: the store must not be asked while the record that its delivery relies on waits
    /// for the disk, which may lose it.
    bool BeginPurchase(const ProductData& productData, std::optional<DeferredPurchase> record);
    /// Whether the store's answer about this product is the one that the running purchase waits for.
    bool IsAwaited(const std::string& productId) const { return _awaitedProductId == productId; }
    /// Ends it with a delivery, and then runs `confirm`, which tells the store, once that is saved. False when
    /// nobody listens, so that the delivery must not be confirmed.
    bool HandOver(InAppPurchaseResult result, Callback confirm = {});
    /// A failure also forgets what the buyer recorded for it.
    void WaitAndEndPurchase(InAppPurchaseResult result, Callback confirm = {});

    // Deliveries.
    /// Whether the reward of this store transaction has been taken, so that it is only to be confirmed.
    bool IsDelivered(std::string_view transactionId) const { return _delivered.Contains(transactionId); }
    /// Whether the reward of this transaction is taken and its record not on the disk yet.
    bool IsWaitingForTheDisk(std::string_view transactionId) const { return _unsaved.contains(transactionId); }
    /// Runs `take`, and saves what it took with the transaction marked delivered and without `record`, as one
    /// change; `confirm`, which tells the store, runs once that change has landed, also when the disk refused it and
    /// it lands later with another save. False, with nothing taken, when the record of the delivery could never be
    /// saved: the order then stays with the store, which delivers it again at the next start.
    bool Deliver(const std::string& productId, const std::string& transactionId, const Callback& take,
                 const std::shared_ptr<IReward>& record, Callback confirm);
    /// What a delivery of the product gives: what its buyer recorded, or what the catalogue gives for it.
    std::shared_ptr<IReward> RewardOf(const std::string& productId, const std::shared_ptr<IReward>& record) const;
    /// Forgets this reward of `_untold`, and raises `OnDeliveryLanded` for it once that is saved.
    void Tell(const std::shared_ptr<IReward>& reward);
    /// Removes it from the deferred purchases, and saves.
    void Forget(const std::shared_ptr<IReward>& record);
    /// The simulated store gives every delivery the same transaction, which outlives no run.
    virtual bool KeepsDeliveries() const { return true; }

    /// Keeps a delivery that is not awaited, and announces it a frame later.
    void AddPendingPurchase(std::shared_ptr<IPurchase> purchase);
    void RemovePendingPurchase(const std::shared_ptr<IPurchase>& purchase) { std::erase(_pendingPurchases, purchase); }
    /// Whether an order of this product is paid for and its delivery not on the disk.
    bool IsUnsaved(std::string_view productId) const;

private:
    InAppPurchasesModule* _context = nullptr;
    bool _isConnected = false;
    /// Lasts a frame longer than `_awaitedProductId`: until the buyer has been told.
    bool _inAppPurchasing = false;
    std::optional<std::string> _awaitedProductId;
    std::vector<std::shared_ptr<IPurchase>> _pendingPurchases;
    std::vector<DeferredPurchase> _deferredPurchases;
    /// The deliveries taken whose `OnDeliveryLanded` is still to come; those read at the start have landed.
    std::vector<DeferredPurchase> _untold;
    /// Those of `_untold` taken in this session whose change has not landed yet.
    std::vector<std::shared_ptr<IReward>> _landing;
    /// The reward recorded for the running purchase, if any.
    std::shared_ptr<IReward> _runningRecord;
    DeliveredPurchases _delivered;
    /// The product of each transaction that is paid for and whose delivery is not on the disk yet.
    std::map<std::string, std::string, std::less<>> _unsaved;
};

}
