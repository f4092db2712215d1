#pragma once

#include "platform/services/Services.h"
#include "platform/services/store/StoreStorage.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace com::Ostavel {

enum class EStoreProductType { Consumable, NonConsumable, Subscription };
enum class EInitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class EPurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
/// A purchase left pending is delivered again at every start until it is confirmed.
enum class EPurchaseProcessingResult { Complete, Pending };

struct StoreProductDefinition {
    std::string id;
    std::string storeSpecificId;
    EStoreProductType type = EStoreProductType::Consumable;
};

struct StoreProductMetadata {
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
};

/// A product as the store knows it. One that is delivered or owned also has a receipt and a transaction.
struct StoreProduct {
    bool HasReceipt() const { return !receipt.empty(); }

    StoreProductDefinition definition;
    StoreProductMetadata metadata;
    /// JSON whose "Payload" is a JSON text, whose "json" is a JSON text in turn.
    std::string receipt;
    std::string transactionId;
};

/// Hears the store's answers, always on a later frame than the request.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(EInitializationFailureReason reason, const std::optional<std::string>& message) = 0;

    /// A delivery. It may come at any time once the store is initialized, asked for or not.
    virtual EPurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    /// The player chose to pay later, or the store wrote the order down but could not write down its charge
    /// (`storage`), and charges it once it can. The delivery follows the payment.
    virtual void OnDeferredPurchase(const StoreProduct& product, EStoreStorage storage) = 0;
    /// `storage` is not `Written` when the store refused the order because it could not write it down.
    virtual void OnPurchaseFailed(const StoreProduct& product, EPurchaseFailureReason reason,
                                  EStoreStorage storage) = 0;
};

/// The store that sells the game's products for money.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    /// Starts the services' core, which purchasing does not wait for. Answers with what it threw, or null.
    virtual void InitializeCore(std::string_view environment, Reply<std::exception_ptr> reply) = 0;
    virtual void Initialize(Handle<IStoreListener> listener, std::vector<StoreProductDefinition> products) = 0;

    // Once initialized.
    /// Null for an id that the store does not know.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

}
