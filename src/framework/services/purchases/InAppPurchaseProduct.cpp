/*
 * Keeps one catalogue entry's main and discount store products and decides which of them is being
 * sold. Setup must come first, as Init and Purchase go through the module it stores. Init then
 * settles the store ids, remote ones included, before it binds the provider's data to them. A
 * discount applied or removed later only changes the pointer that CurrentProductData looks at, so
 * the current price, id and purchase switch together.
 */
#include "framework/services/purchases/InAppPurchaseProduct.h"

#include "framework/core/log/Log.h"
#include "framework/core/remote/RemoteConfig.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/ScenesManager.h"
#include "framework/services/purchases/InAppPurchaseProductConfig.h"
#include "framework/services/purchases/InAppPurchasesModule.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}

void InAppPurchaseProduct::Describe(Type<InAppPurchaseProduct>& type) {
    type.Field("mainProductData", &InAppPurchaseProduct::_mainProductData)
        .Field("hasDiscount", &InAppPurchaseProduct::_hasDiscount)
        .Field("discountProductData", &InAppPurchaseProduct::_discountProductData)
        .Field("type", &InAppPurchaseProduct::_type)
        .Field("deferredPurchaseMode", &InAppPurchaseProduct::_deferredPurchaseMode)
        .Field("purchaseReward", &InAppPurchaseProduct::_purchaseReward)
        .Field("purchaseScenesMode", &InAppPurchaseProduct::_purchaseScenesMode)
        .Field("purchaseScenes", &InAppPurchaseProduct::_purchaseScenes)
        .Field("useRemoteConfig", &InAppPurchaseProduct::_useRemoteConfig)
        .Field("remoteConfigKey", &InAppPurchaseProduct::_remoteConfigKey)
        .Optional("remoteConfig", &InAppPurchaseProduct::_remoteConfig);
}

bool InAppPurchaseProduct::Owned() const {
    // Owning either store product counts, whichever is current, so an entry bought at a discount
    // stays owned after the discount ends.
    return _type == EProductType::NonConsumable &&
           (_mainProductData.Owned() || (_hasDiscount && _discountProductData.Owned()));
}

const ProductData& InAppPurchaseProduct::CurrentProductData() const {
    return IsCoveredByDiscount() ? _discountProductData : _mainProductData;
}

bool InAppPurchaseProduct::HasDiscountProduct() const {
    // A set flag with a blank id counts as no discount product, which makes ApplyDiscount do
    // nothing and Init bind only the main one.
    return _hasDiscount && !IsBlank(_discountProductData.Id());
}

const ProductData* InAppPurchaseProduct::FindProductData(std::string_view productId) const {
    if (_mainProductData.Id() == productId)
        return &_mainProductData;
    return HasDiscountProduct() && _discountProductData.Id() == productId ? &_discountProductData : nullptr;
}

float InAppPurchaseProduct::GetDiscountRatio() const {
    // Compares both prices whether or not a discount covers the entry: 4 against 5 gives 1 - 0.8 =
    // 0.2.
    return 1 - _discountProductData.LocalizedPrice() / _mainProductData.LocalizedPrice();
}

void InAppPurchaseProduct::ApplyDiscount(DiscountController& discount) {
    // Applying the discount that is already set raises nothing; a different one replaces it with a
    // single event.
    if (!HasDiscountProduct() || GetDiscount() == &discount)
        return;
    _currentDiscount = &discount;
    OnCurrentDiscountChange.Raise(*this);
}

void InAppPurchaseProduct::RemoveDiscount() {
    // Cleared before the event, so listeners already see the main product as current.
    if (std::exchange(_currentDiscount, nullptr))
        OnCurrentDiscountChange.Raise(*this);
}

void InAppPurchaseProduct::Purchase(PurchaseEndHandler onEnd, std::optional<DeferredPurchase> record) const {
    CurrentProductData().Purchase(*_context, std::move(onEnd), std::move(record));
}

DeferredPurchase InAppPurchaseProduct::GetDeferredPurchase(std::shared_ptr<IReward> reward) {
    // Stays empty for the mode Any, which names no scene.
    std::vector<std::string> scenes;
    if (_purchaseScenesMode == EPurchaseScenes::CurrentOnPurchase)
        scenes = {ScenesManager::CurrentScene()->Key()};
    else if (_purchaseScenesMode == EPurchaseScenes::Configure)
        scenes = _purchaseScenes;
    return {*this, std::move(reward), std::move(scenes)};
}

void InAppPurchaseProduct::Setup(InAppPurchasesModule& context) {
    _context = &context;
}

void InAppPurchaseProduct::InitRemote() {
    if (!_useRemoteConfig || IsBlank(_remoteConfigKey))
        return;
    try {
        const auto config =
            InAppPurchaseProductConfig::Get(Handle<RemoteConfig>(_remoteConfig)->GetStringValue(_remoteConfigKey));
        // Checked before the first id is replaced, so a document without a main id leaves the
        // configured ids and discount flag as they were, and Init goes on with them.
        if (!config || IsBlank(config->Android.Default))
            throw DataError("the document names no store product");
        _mainProductData.SetGooglePlayId(config->Android.Default);
        _discountProductData.SetGooglePlayId(config->Android.Discount);
        _hasDiscount = config->DiscountAvailable;
        Log::Notice("{0} loaded", _remoteConfigKey);
    } catch (const std::exception& error) {
        Log::Warn("{0} load failed. Using default config", _remoteConfigKey);
        Log::Exception(error);
    }
}

void InAppPurchaseProduct::Init() {
    // Must precede the binding, which looks the store's data up by ids that this call may replace.
    InitRemote();
    IInAppPurchasesProvider& provider = _context->Controller();
    _mainProductData.Init(provider.GetProductDataBridge(_mainProductData.Id()));
    if (HasDiscountProduct())
        _discountProductData.Init(provider.GetProductDataBridge(_discountProductData.Id()));
}

}
