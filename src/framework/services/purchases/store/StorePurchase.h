#pragma once

#include "framework/services/purchases/IInAppPurchasesProvider.h"
#include "platform/services/store/IStoreService.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

/// Reads a delivery's receipt. It is deferred when the receipt says that it is unpaid, and completed otherwise, even
/// when the receipt cannot be read.
InAppPurchaseResult ProcessPurchaseProduct(const StoreProduct& product);

/// A delivery of the store that is still to be confirmed.
class StorePurchase final : public IPurchase {
public:
    explicit StorePurchase(StoreProduct product) : _product(std::move(product)) {}

    const std::string& ProductId() const override { return _product.definition.id; }
    const std::string& TransactionId() const { return _product.transactionId; }
    InAppPurchaseResult Process() const override { return ProcessPurchaseProduct(_product); }
    void Complete() override { Services::Get<IStoreService>().ConfirmPendingPurchase(_product); }

private:
    StoreProduct _product;
};

}
