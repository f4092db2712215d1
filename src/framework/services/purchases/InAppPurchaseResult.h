#pragma once

#include <cstdint>
#include <string>

namespace com::Ostavel::HalcyraFramework {

enum class EInAppPurchaseState { Completed, Error, Deferred };

enum class EInAppPurchaseError : std::int32_t {
    None = 0,
    InternetNotReachable = -1,
    StoreNotInitialized = -2,
    PurchaseOnCourse = -3,
    /// No receipt is validated, so this is never raised.
    ValidationFailed = -4,
    /// The store holds an order that is paid for, but the game could not save its delivery.
    Unsaved = -5,
    /// The store could not write the order down, as the disk is full: it refused the order, or, when the purchase
    /// ends as deferred, charges it once the disk takes its charge.
    StoreDiskFull = -6,
    /// As StoreDiskFull, for a disk that failed otherwise.
    StoreDiskFailed = -7,
    PurchasingUnavailable = -10,
    ExistingPurchasePending = -11,
    ProductUnavailable = -12,
    SignatureInvalid = -13,
    UserCancelled = -14,
    PaymentDeclined = -15,
    DuplicateTransaction = -16,
    /// `NameOf` gives "PaymentDeclined" for it.
    Unknown = -15,
};

/// How a purchase ended. Only a result made from a delivery knows its transaction.
class InAppPurchaseResult {
public:
    struct Transaction {
        std::string name;
        std::string id;
        std::string server;
        std::string receipt;
        std::string receiptSignature;
        std::string area;
        std::string currencyCode;
        double currencyAmmount = 0;
    };

    InAppPurchaseResult(std::string productId, EInAppPurchaseState state,
                        EInAppPurchaseError error = EInAppPurchaseError::None)
        : _state(state), _productId(std::move(productId)), _error(error) {}
    InAppPurchaseResult(std::string productId, EInAppPurchaseState state, Transaction transaction)
        : _state(state), _productId(std::move(productId)), _transaction(std::move(transaction)) {}

    EInAppPurchaseState State() const { return _state; }
    bool IsComplete() const { return _state == EInAppPurchaseState::Completed; }
    EInAppPurchaseError Error() const { return _error; }
    const std::string& ProductId() const { return _productId; }

    // The transaction.
    const std::string& TransactionName() const { return _transaction.name; }
    const std::string& TransactionId() const { return _transaction.id; }
    const std::string& TransactionServer() const { return _transaction.server; }
    const std::string& TransactionReceipt() const { return _transaction.receipt; }
    const std::string& TransactionReceiptSignature() const { return _transaction.receiptSignature; }
    const std::string& TransactionArea() const { return _transaction.area; }
    const std::string& CurrencyCode() const { return _transaction.currencyCode; }
    double CurrencyAmmount() const { return _transaction.currencyAmmount; }

private:
    EInAppPurchaseState _state;
    std::string _productId;
    EInAppPurchaseError _error = EInAppPurchaseError::None;
    Transaction _transaction;
};

}
