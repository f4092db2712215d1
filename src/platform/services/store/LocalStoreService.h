#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/store/PurchaseSheet.h"
#include "platform/services/store/StoreOrder.h"

#include <set>

namespace com::Ostavel {

/// The local service "store". It sells what the StoreListing lists, for no money, and writes each charge and
/// confirmation to its log, before its state, so that the two agree after a kill. It writes an order down before it
/// charges it and refuses one that it cannot; a start takes from the log what the state lacks. Books that cannot be
/// read leave it unavailable, as if offline, until the next start. docs/services.md describes its faults.
class LocalStoreService final : public IStoreService, public LocalService {
public:
    LocalStoreService();

    void InitializeCore(std::string_view environment, Reply<std::exception_ptr> reply) override;
    void Initialize(Handle<IStoreListener> listener, std::vector<StoreProductDefinition> products) override;

    const StoreProduct* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const StoreProduct& product) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

private:
    struct Books {
        static void Describe(Type<Books>& type);

        /// What every id of this store's life begins with, taken when its first order is opened; a store whose books
        /// are lost takes another, so that no id is ever given twice. Books from before it number "order-N".
        std::string beginning;
        /// Under the beginning.
        int ordersTaken = 0;
        /// At most one for each product.
        std::vector<StoreOrder> orders;
    };

    // Starting.
    void CatchUpWithLog();
    void Stock(std::span<const StoreProductDefinition> products);
    void ResumeOrders();

    // Selling.
    std::optional<EPurchaseFailureReason> Refusal(const std::string& id) const;
    std::optional<EPurchaseFailureReason> Failure(PurchaseSheet::EChoice choice) const;
    void Settle(const std::string& id, PurchaseSheet::EChoice choice);
    void Fail(const std::string& id, EPurchaseFailureReason reason, EStoreStorage storage = EStoreStorage::Written);
    void DeliverUnasked();

    // The life of an order, by its product's id.
    // Each that writes is false, and changes nothing, when the store cannot write it down.
    bool Open(const std::string& id);
    Routine ChargeLater(std::string id);
    bool Charge(const std::string& id);
    bool Drop(const std::string& id);
    void Deliver(const std::string& id);
    bool Holds(std::string StoreOrder::*field, std::string_view value) const;
    /// The number of an id that this store's life gave, or 0.
    int NumberOf(std::string_view transactionId) const;
    StoreOrder& OrderOf(const std::string& id);
    StoreOrder::EDamage Damage() const;

    // The disk under the books.
    void OnWrite(const std::filesystem::path& file, const std::exception* error) const override;
    /// The worst of what the last write of each file met.
    EStoreStorage Storage() const;
    /// Writes again, until they land, the state and the lines that the disk refused, so that the store hears when
    /// its disk takes them again.
    Routine WatchStorage();

    Books _books;
    /// Every transaction that the log has charged, from its first line on.
    std::set<std::string, std::less<>> _charged;
    /// Charged orders that the log has and the state lacked: a confirmed one until the catalogue tells whether it
    /// stays owned, another until the order of its product before it is confirmed.
    std::vector<StoreOrder> _offBooks;
    const StoreListing* _listing = nullptr;
    std::map<std::string, StoreProduct, std::less<>> _products;
    Handle<IStoreListener> _listener;
    /// The product on the sheet; empty while none shows.
    std::string _onSheet;
    RoutineHandle _unaskedWatch;
    /// The files whose last write failed, and how.
    mutable std::map<std::filesystem::path, EStoreStorage> _failing;
    /// Lines for a person to read, which the log could not take when they were due.
    std::vector<std::string> _unwrittenLines;
    /// Confirmations that the log could not take.
    std::vector<StoreProduct> _unconfirmed;
    mutable RoutineHandle _storageWatch;
    bool _hasDeliveredUnasked = false;
};

/// Makes the listing and the sheet known to content.
void RegisterLocalStore();

}
