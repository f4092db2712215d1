/*
 * Simulates a store inside the process: a delayed callback plays the connection, and a screen made
 * from a prefab plays the payment dialog. A purchase passes the guards, opens the screen and comes
 * back through one of its three answers. An outcome goes straight to the purchase that awaits it,
 * while goods that arrive with nobody waiting are wrapped and join the pending list through
 * Deliver. Both timed steps hang on _scheduled, so one call in Dispose ends them.
 */
#include "framework/services/purchases/simulated/DummyInAppPurchasesProvider.h"

#include "engine/scene/Scenes.h"
#include "framework/core/log/Log.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "framework/services/purchases/simulated/DummyInAppPurchaseScreen.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases::Dummy {

namespace {

// Answers from its own copy of the product data, taken when the bridge is made, and not from the
// catalog entry.
class DummyProductDataBridge final : public IProductDataBridge {
public:
    explicit DummyProductDataBridge(ProductData placeholders) : _placeholders(std::move(placeholders)) {}

    std::string LocalizedPriceString() const override { return _placeholders.LocalizedPriceString(); }
    float LocalizedPrice() const override { return _placeholders.LocalizedPrice(); }
    std::string LocalizedName() const override { return _placeholders.LocalizedName(); }
    std::string LocalizedDescription() const override { return _placeholders.LocalizedDescription(); }
    bool Owned() const override { return false; }

private:
    ProductData _placeholders;
};

// Holds references only, so the provider and the product must both outlive it. The result is
// worked out anew at each Process and follows the provider's state at that moment.
class DummyPurchase final : public IPurchase {
public:
    DummyPurchase(const DummyInAppPurchasesProvider& provider, const ProductData& product)
        : _provider(provider), _product(product) {}

    const std::string& ProductId() const override { return _product.Id(); }
    InAppPurchaseResult Process() const override { return _provider.ProcessPurchaseProduct(_product); }
    void Complete() override {}

private:
    const DummyInAppPurchasesProvider& _provider;
    const ProductData& _product;
};

}

void DummyInAppPurchasesProvider::Describe(Type<DummyInAppPurchasesProvider>& type) {
    type.Field("connectionDelay", &DummyInAppPurchasesProvider::_connectionDelay)
        .Field("state", &DummyInAppPurchasesProvider::_state)
        .Field("error", &DummyInAppPurchasesProvider::_error)
        .Field("deferredPurchaseDuration", &DummyInAppPurchasesProvider::_deferredPurchaseDuration)
        .Field("screenPrefab", &DummyInAppPurchasesProvider::_screenPrefab);
}

void DummyInAppPurchasesProvider::Connect() {
    // The catalog is bound before anything is delivered, and OnConnect comes last, so its
    // listeners find the deferred purchases already pending. Those are delivered here however much
    // of their delay had passed, because the timer that carried them lives only in memory.
    Routines::After(&_scheduled, _connectionDelay, [this] {
        BindCatalog();
        for (const auto& deferred : DeferredPurchases())
            Deliver(deferred.Product().CurrentProductData());
        OnConnect.Raise();
    });
}

void DummyInAppPurchasesProvider::Dispose() {
    Routines::KillAll(&_scheduled);
}

std::shared_ptr<IProductDataBridge> DummyInAppPurchasesProvider::GetProductDataBridge(const std::string& productId) {
    const ProductData* product = Context().Settings().GetProductDataByProductId(productId);
    return product ? std::make_shared<DummyProductDataBridge>(*product) : nullptr;
}

void DummyInAppPurchasesProvider::PurchaseProduct(const ProductData& productData,
                                                  std::optional<InAppPurchases::DeferredPurchase> record) {
    if (!IsConnected()) {
        Log::Warn("Is not connected!!!");
        return Refuse(productData, EInAppPurchaseError::StoreNotInitialized);
    }
    if (RefuseIfBusy(productData))
        return;
    // Stays the last guard, since the record is moved away here and the screen may open only for a
    // purchase that has begun.
    if (!BeginPurchase(productData, std::move(record)))
        return;
    // Were it to go with the scene, the purchase would never end.
    _screenPrefab.Instantiate<DummyInAppPurchaseScreen>(Scenes::Persistent()).Init(*this, productData);
}

void DummyInAppPurchasesProvider::ProcessPurchase(const ProductData& product) {
    if (IsAwaited(product.Id()))
        HandOver(ProcessPurchaseProduct(product));
    else
        Deliver(product);
}

void DummyInAppPurchasesProvider::DeferredPurchase(const ProductData& product) {
    // The waiting purchase ends as deferred first, and the goods come later as a separate
    // delivery. The timer keeps a reference to the product, which must still exist when it fires.
    WaitAndEndPurchase({product.Id(), EInAppPurchaseState::Deferred});
    Routines::After(&_scheduled, _deferredPurchaseDuration, [this, &product] { Deliver(product); });
}

void DummyInAppPurchasesProvider::CancelPurchase(const ProductData& product) {
    WaitAndEndPurchase({product.Id(), EInAppPurchaseState::Error, EInAppPurchaseError::UserCancelled});
}

InAppPurchaseResult DummyInAppPurchasesProvider::ProcessPurchaseProduct(const ProductData& product) const {
    // Only the error state changes the outcome; with any other value in _state the purchase
    // completes.
    if (_state == EInAppPurchaseState::Error)
        return {product.Id(), _state, _error};
    // Rounding to cents removes the noise of a float price: 4.99 is held as about 4.98999977,
    // times 100 rounds to 499, and the amount becomes 4.99.
    return {product.Id(),
            EInAppPurchaseState::Completed,
            {.name = product.Id(),
             .id = "test",
             .server = "GOOGLE",
             .receipt = "{}",
             .receiptSignature = "",
             .area = "IAP",
             .currencyCode = "EUR",
             .currencyAmmount = std::round(product.LocalizedPrice() * 100.0) / 100}};
}

void DummyInAppPurchasesProvider::Deliver(const ProductData& product) {
    AddPendingPurchase(std::make_shared<DummyPurchase>(*this, product));
}

}
