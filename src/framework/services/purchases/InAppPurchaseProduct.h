#pragma once

#include "framework/services/purchases/ProductData.h"

namespace com::Ostavel::HalcyraFramework {
class RemoteConfig;
}

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

class DiscountController;

/// One entry of the catalogue: a store product, perhaps a cheaper twin for discounts, and how a late delivery is paid.
class InAppPurchaseProduct final : public Asset {
public:
    enum class EProductType { Consumable, NonConsumable, Subscription };
    /// Who says what a late delivery gives: the buying screen, the receiving screen, or this entry.
    enum class EDeferredPurchaseMode { CreateOnPurchase, CreateOnReceive, Configure };
    /// Where it may be given.
    enum class EPurchaseScenes { CurrentOnPurchase, Any, Configure };

    static void Describe(Type<InAppPurchaseProduct>& type);

    const std::string& Key() const { return AssetName(); }
    EProductType GetType() const { return _type; }
    /// Only a non-consumable is ever owned.
    bool Owned() const;

    // Its store products. The current one is the discount product while a discount covers the entry.
    const ProductData& MainProductData() const { return _mainProductData; }
    const ProductData& DiscountProductData() const { return _discountProductData; }
    const ProductData& CurrentProductData() const;
    bool HasDiscountProduct() const;
    /// The one of the two with that id, or null.
    const ProductData* FindProductData(std::string_view productId) const;
    const std::string& CurrentProductId() const { return CurrentProductData().Id(); }

    // Prices.
    std::string CurrentLocalizedPrice() const { return CurrentProductData().LocalizedPriceString(); }
    std::string MainLocalizedPrice() const { return _mainProductData.LocalizedPriceString(); }
    std::string DiscountLocalizedPrice() const { return _discountProductData.LocalizedPriceString(); }
    /// 0.25 for a quarter off.
    float GetDiscountRatio() const;

    // The discount that covers it.
    DiscountController* GetDiscount() const { return _currentDiscount; }
    bool IsCoveredByDiscount() const { return GetDiscount() != nullptr; }
    void ApplyDiscount(DiscountController& discount);
    void RemoveDiscount();
    Event<InAppPurchaseProduct&> OnCurrentDiscountChange;

    /// Buys the current store product; see `ProductData::Purchase`.
    void Purchase(PurchaseEndHandler onEnd, std::optional<DeferredPurchase> record = std::nullopt) const;

    // Late deliveries.
    EDeferredPurchaseMode DeferredPurchaseMode() const { return _deferredPurchaseMode; }
    EPurchaseScenes PurchaseScenesMode() const { return _purchaseScenesMode; }
    const std::vector<std::string>& PurchaseScenes() const { return _purchaseScenes; }
    /// The entry's own reward and scenes.
    DeferredPurchase GetDeferredPurchase() { return {*this, _purchaseReward, _purchaseScenes}; }
    /// For the buying screen: its reward, in the scenes that the scenes mode allows for a purchase made now.
    DeferredPurchase GetDeferredPurchase(std::shared_ptr<IReward> reward);

    // For the module and its provider.
    void Setup(InAppPurchasesModule& context);
    /// Takes the store ids from the remote configuration, where the entry asks for that.
    void InitRemote();
    /// Binds the store's data.
    void Init();

private:
    ProductData _mainProductData;
    bool _hasDiscount = false;
    ProductData _discountProductData;
    EProductType _type = EProductType::Consumable;
    EDeferredPurchaseMode _deferredPurchaseMode = EDeferredPurchaseMode::CreateOnPurchase;
    std::shared_ptr<IReward> _purchaseReward;
    EPurchaseScenes _purchaseScenesMode = EPurchaseScenes::CurrentOnPurchase;
    std::vector<std::string> _purchaseScenes;
    bool _useRemoteConfig = false;
    std::string _remoteConfigKey;
    RemoteConfig* _remoteConfig = nullptr;

    Handle<InAppPurchasesModule> _context;
    Handle<DiscountController> _currentDiscount;
};

}
