#pragma once

#include "framework/services/purchases/DeferredPurchase.h"
#include "framework/services/purchases/InAppPurchaseResult.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

class InAppPurchasesModule;
class ProductData;

/// What the store says about one product.
class IProductDataBridge {
public:
    virtual ~IProductDataBridge() = default;

    virtual std::string LocalizedPriceString() const = 0;
    virtual float LocalizedPrice() const = 0;
    virtual std::string LocalizedName() const = 0;
    virtual std::string LocalizedDescription() const = 0;
    virtual bool Owned() const = 0;
};

/// A delivery that no buyer was waiting for.
class IPurchase {
public:
    virtual ~IPurchase() = default;

    virtual const std::string& ProductId() const = 0;
    virtual InAppPurchaseResult Process() const = 0;
    /// Confirms it to the store. The game calls the provider's `CompletePurchase` instead.
    virtual void Complete() = 0;
};

/// A store, as the purchases module sees it. It runs one purchase at a time.
class IInAppPurchasesProvider : public Object {
public:
    // For the module.
    /// Restores the recorded deferred purchases.
    virtual void Setup(InAppPurchasesModule& context) = 0;
    /// Connects, or raises OnConnect when it is connected already.
    virtual void Init() = 0;
    virtual void Dispose() = 0;
    virtual bool IsConnected() const = 0;

    // For the catalogue.
    /// A purchase that cannot start ends inside this call. `record`, the reward that only the buyer knows, is saved
    /// before the store is asked, so that an order that the store takes is paid even after a kill; a failure removes
    /// it again.
    virtual void PurchaseProduct(const ProductData& productData, std::optional<DeferredPurchase> record) = 0;
    /// Null for an id that the store does not know.
    virtual std::shared_ptr<IProductDataBridge> GetProductDataBridge(const std::string& productId) = 0;

    // Deliveries that nobody was waiting for. They stay unconfirmed, also over a restart, until they are completed.
    bool HasPendingPurchases() const { return !PendingPurchases().empty(); }
    virtual const std::vector<std::shared_ptr<IPurchase>>& PendingPurchases() const = 0;
    /// Forgets it along with what was recorded for its product, and confirms it to the store. `take` gives its
    /// reward: what it takes and saves lands in one change with the record that the purchase was delivered, and the
    /// store hears of it only once that is on the disk.
    virtual void CompletePurchase(std::shared_ptr<IPurchase> purchase, const Callback& take = {}) = 0;

    // What to give for purchases that the store delivers later. Each change is saved at once.
    virtual const std::vector<DeferredPurchase>& DeferredPurchases() const = 0;
    virtual void AddDeferredPurchase(DeferredPurchase purchase) = 0;
    virtual std::optional<DeferredPurchase> GetDeferredPurchase(const InAppPurchaseProduct& product) const = 0;

    /// What deliveries gave that `OnDeliveryLanded` has not told yet, kept with the purchases' record.
    virtual const std::vector<DeferredPurchase>& UntoldDeliveries() const = 0;
    /// Raises `OnDeliveryLanded` for each delivery that landed and was not told of yet: one whose change a start
    /// finished, the game that took it having stopped before it could tell. Whoever tells of deliveries calls it once
    /// it listens.
    virtual void TellUntoldDeliveries() = 0;

    Event<> OnConnect;
    /// One attempt to connect has failed; the provider goes on trying.
    Event<> OnConnectFail;
    /// A frame after the store's answer. For a completed purchase it is raised inside the change that records the
    /// delivery, so that what the buyer takes and saves lands with that record, before the store is told.
    Event<const InAppPurchaseResult&> OnInAppPurchaseEnd;
    /// A frame after a purchase became pending, to those who were listening then. Whoever reads PendingPurchases and
    /// then subscribes therefore meets each purchase once.
    Event<const std::shared_ptr<IPurchase>&> OnDeferredInAppPurchaseReceive;
    /// Each delivery of a product, at once, paid later or at a later start, raised inside its change once its reward
    /// is taken, so that what counts it lands with it.
    Event<const std::string&> OnPurchaseDelivered;
    /// Once for each delivery, once its change has landed, with what it gave as far as the provider knows it: what the
    /// buyer recorded, or what the catalogue gives for the product (none for a product whose reward is made as it is
    /// received, the piggy bank's or the road map's). What a delivery is yet to tell is kept in its change, so that a
    /// start that finishes the change tells of it (see `TellUntoldDeliveries`).
    Event<const InAppPurchaseProduct&, const std::shared_ptr<IReward>&> OnDeliveryLanded;
};

}
