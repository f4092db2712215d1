#include "framework/services/purchases/InAppPurchasesProvider.h"

#include "framework/core/log/Log.h"
#include "framework/services/purchases/InAppPurchasesModule.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

void InAppPurchasesProvider::Setup(InAppPurchasesModule& context) {
    _context = &context;
    _deferredPurchases.clear();
    const auto& recorded = context.Persistence().Data().deferredPurchases;
    if (!recorded)
        return;
    for (const DeferredPurchaseData& data : *recorded) {
        InAppPurchaseProduct* product = context.Settings().GetProductByKey(data.key);
        if (!product)
            continue;
        try {
            _deferredPurchases.emplace_back(*product, data.reward.Get(),
                                            data.scenes.value_or(std::vector<std::string>()));
        } catch (const std::exception& error) {
            Log::Warn("The deferred purchase of {0} cannot be restored: {1}", data.key, error.what());
        }
    }
}

void InAppPurchasesProvider::Init() {
    _isConnected ? OnConnect.Raise() : Connect();
}

void InAppPurchasesProvider::BindCatalog() {
    _isConnected = true;
    for (InAppPurchaseProduct* product : _context->Settings().ProductsCatalog())
        product->Init();
}

void InAppPurchasesProvider::Refuse(const ProductData& productData, EInAppPurchaseError error) {
    OnInAppPurchaseEnd.Raise({productData.Id(), EInAppPurchaseState::Error, error});
}

bool InAppPurchasesProvider::RefuseIfBusy(const ProductData& productData) {
    if (!_inAppPurchasing)
        return false;
    Log::Notice("Another purchase on course!!!");
    Refuse(productData, EInAppPurchaseError::PurchaseOnCourse);
    return true;
}

void InAppPurchasesProvider::BeginPurchase(const ProductData& productData) {
    _inAppPurchasing = true;
    _awaitedProductId = productData.Id();
}

bool InAppPurchasesProvider::HandOver(InAppPurchaseResult result) {
    if (!OnInAppPurchaseEnd.HasSubscribers()) {
        Log::Warn("Player ordered a purchase, but nobody is listening for a response");
        _inAppPurchasing = false;
        _awaitedProductId.reset();
        return false;
    }
    Log::Notice("Processing purchase...");
    WaitAndEndPurchase(std::move(result));
    return true;
}

void InAppPurchasesProvider::WaitAndEndPurchase(InAppPurchaseResult result) {
    _awaitedProductId.reset();
    Routines::OnNextFrame(this, [this, result] {
        Diagnostics::Guarded([&] { OnInAppPurchaseEnd.Raise(result); });
        _inAppPurchasing = false;
        Log::Notice("Purchase completed!");
    }).Unpausable();
}

void InAppPurchasesProvider::AddPendingPurchase(std::shared_ptr<IPurchase> purchase) {
    Log::Notice("Player is not purchasing: added to pending purchases");
    _pendingPurchases.push_back(purchase);
    Routines::OnNextFrame(this, [purchase, listeners = OnDeferredInAppPurchaseReceive] {
        listeners.Raise(purchase);
    }).Unpausable();
}

void InAppPurchasesProvider::CompletePurchase(std::shared_ptr<IPurchase> purchase) {
    purchase->Complete();
    RemovePendingPurchase(purchase);
    const auto recorded = std::ranges::find_if(_deferredPurchases, [&](const DeferredPurchase& deferred) {
        return deferred.Product().FindProductData(purchase->ProductId());
    });
    if (recorded == _deferredPurchases.end())
        return;
    _deferredPurchases.erase(recorded);
    _context->Persistence().Save();
}

void InAppPurchasesProvider::AddDeferredPurchase(DeferredPurchase purchase) {
    _deferredPurchases.push_back(std::move(purchase));
    _context->Persistence().Save();
}

std::optional<DeferredPurchase> InAppPurchasesProvider::GetDeferredPurchase(const InAppPurchaseProduct& product) const {
    for (const DeferredPurchase& deferred : _deferredPurchases) {
        if (&deferred.Product() == &product)
            return deferred;
    }
    return std::nullopt;
}

}
