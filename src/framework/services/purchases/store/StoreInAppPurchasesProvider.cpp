#include "framework/services/purchases/store/StoreInAppPurchasesProvider.h"

#include "framework/core/log/Log.h"
#include "framework/core/persistence/PersistenceManager.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "framework/services/purchases/store/StorePurchase.h"
#include "platform/device/Device.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

namespace {

IStoreService& Store() {
    return Services::Get<IStoreService>();
}

EInAppPurchaseError GetError(EPurchaseFailureReason reason) {
    if (reason > EPurchaseFailureReason::DuplicateTransaction)
        return EInAppPurchaseError::Unknown;
    return static_cast<EInAppPurchaseError>(static_cast<int>(EInAppPurchaseError::PurchasingUnavailable) -
                                            static_cast<int>(reason));
}

/// None when the store could write the order down.
EInAppPurchaseError StorageError(EStoreStorage storage) {
    using enum EStoreStorage;
    return storage == Written ? EInAppPurchaseError::None
           : storage == Full  ? EInAppPurchaseError::StoreDiskFull
                              : EInAppPurchaseError::StoreDiskFailed;
}

/// Follows the store's own record, so that a product reads as owned from the moment it is paid.
class StoreProductDataBridge final : public IProductDataBridge {
public:
    explicit StoreProductDataBridge(const StoreProduct& storeData) : _storeData(storeData) {}

    std::string LocalizedPriceString() const override { return _storeData.metadata.localizedPriceString; }
    float LocalizedPrice() const override { return static_cast<float>(_storeData.metadata.localizedPrice); }
    std::string LocalizedName() const override { return _storeData.metadata.localizedTitle; }
    std::string LocalizedDescription() const override { return _storeData.metadata.localizedDescription; }
    bool Owned() const override {
        return _storeData.definition.type == EStoreProductType::NonConsumable && _storeData.HasReceipt();
    }

private:
    const StoreProduct& _storeData;
};

}

void StoreInAppPurchasesProvider::Connect() {
    _connectCoroutine.Kill();
    if (_isConnecting)
        return;
    if (!Device::IsInternetReachable())
        return ReconnectLater();

    ConnectGamingServices();
    std::vector<StoreProductDefinition> definitions;
    for (InAppPurchaseProduct* product : Context().Settings().ProductsCatalog()) {
        const auto add = [&](const ProductData& data) {
            definitions.push_back({data.Id(), data.Id(), static_cast<EStoreProductType>(product->GetType())});
        };
        product->InitRemote();
        add(product->MainProductData());
        if (product->HasDiscountProduct())
            add(product->DiscountProductData());
    }
    _isConnecting = true;
    Store().Initialize(this, std::move(definitions));
}

void StoreInAppPurchasesProvider::ConnectGamingServices() {
    const auto logFailure = [](std::exception_ptr thrown) {
        try {
            if (thrown)
                std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    };
    Store().InitializeCore("production", {this, logFailure});
}

void StoreInAppPurchasesProvider::ReconnectLater() {
    _connectCoroutine = Routines::After(this, ReconnectSeconds, [this] { Connect(); });
    OnConnectFail.Raise();
}

void StoreInAppPurchasesProvider::OnInitialized() {
    _isConnecting = false;
    BindCatalog();
    OnConnect.Raise();
}

void StoreInAppPurchasesProvider::OnInitializeFailed(EInitializationFailureReason reason,
                                                     const std::optional<std::string>& message) {
    Log::Warn("Initialize failed: {0}{1}", NameOf(reason), message ? " " + *message : "");
    _isConnecting = false;
    ReconnectLater();
}

std::shared_ptr<IProductDataBridge> StoreInAppPurchasesProvider::GetProductDataBridge(const std::string& productId) {
    if (const StoreProduct* product = Store().FindProduct(productId))
        return std::make_shared<StoreProductDataBridge>(*product);
    Log::Warn("The store does not know the product {0}", productId);
    return nullptr;
}

void StoreInAppPurchasesProvider::PurchaseProduct(const ProductData& productData,
                                                  std::optional<DeferredPurchase> record) {
    if (!IsConnected()) {
        Log::Warn("Store is null!!!");
        return Refuse(productData, EInAppPurchaseError::StoreNotInitialized);
    }
    if (RefuseIfBusy(productData))
        return;
    if (!Device::IsInternetReachable()) {
        Log::Notice("Internet is not reachable!!!");
        return Refuse(productData, EInAppPurchaseError::InternetNotReachable);
    }
    const StoreProduct* product = Store().FindProduct(productData.Id());
    if (!product)
        return Refuse(productData, EInAppPurchaseError::ProductUnavailable);
    // What only this purchase's record knows is saved before the store is asked: while that cannot land, the order
    // would be paid with nothing to deliver, so the store is not asked.
    if (record && record->Reward() && !PersistenceManagerBase::CanAllLand())
        return Refuse(productData, EInAppPurchaseError::StoreDiskFailed);
    if (!BeginPurchase(productData, std::move(record)))
        return;
    Store().InitiatePurchase(*product);
}

/// The store hears that a delivery is complete only once its reward is saved, with the record that it was taken:
/// until then a kill leaves it pending, and the store delivers it again at the next start.
EPurchaseProcessingResult StoreInAppPurchasesProvider::ProcessPurchase(const StoreProduct& product) {
    if (IsDelivered(product.transactionId)) {
        // Its record waits for the disk, and the store hears of it once that has landed.
        if (IsWaitingForTheDisk(product.transactionId))
            return EPurchaseProcessingResult::Pending;
        Log::Notice("Purchase {0} was delivered already: confirmed", product.transactionId);
        return EPurchaseProcessingResult::Complete;
    }
    if (!IsAwaited(product.definition.id)) {
        KeepPending(product);
        return EPurchaseProcessingResult::Pending;
    }
    const InAppPurchaseResult result = ProcessPurchaseProduct(product);
    Callback confirm;
    if (Context().Settings().AutoCompletePurchase())
        confirm = [product] { Store().ConfirmPendingPurchase(product); };
    HandOver(result, std::move(confirm));
    return EPurchaseProcessingResult::Pending;
}

/// A transaction is pending once. Only its payment is news, and replaces the unpaid delivery.
void StoreInAppPurchasesProvider::KeepPending(const StoreProduct& product) {
    const auto purchase = std::make_shared<StorePurchase>(product);
    const auto known = std::ranges::find(PendingPurchases(), product.transactionId, [](const auto& pending) {
        return static_cast<const StorePurchase&>(*pending).TransactionId();
    });
    if (known != PendingPurchases().end()) {
        const std::shared_ptr<IPurchase> earlier = *known;
        if (earlier->Process().IsComplete() || !purchase->Process().IsComplete())
            return;
        RemovePendingPurchase(earlier);
    }
    AddPendingPurchase(purchase);
}

/// A payment that the store's disk holds back is told as that disk's, not as a payment on its way.
void StoreInAppPurchasesProvider::OnDeferredPurchase(const StoreProduct& product, EStoreStorage storage) {
    if (IsAwaited(product.definition.id))
        WaitAndEndPurchase({product.definition.id, EInAppPurchaseState::Deferred, StorageError(storage)});
}

void StoreInAppPurchasesProvider::OnPurchaseFailed(const StoreProduct& product, EPurchaseFailureReason reason,
                                                   EStoreStorage storage) {
    Log::Warn("Purchase failed: {0}", NameOf(reason));
    if (IsAwaited(product.definition.id))
        WaitAndEndPurchase({product.definition.id, EInAppPurchaseState::Error,
                            storage == EStoreStorage::Written ? GetError(reason) : StorageError(storage)});
}

}
