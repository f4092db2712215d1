#pragma once

#include "framework/services/purchases/IInAppPurchasesProvider.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

using PurchaseEndHandler = std::function<void(const InAppPurchaseResult&)>;

/// One store product of a catalogue entry: its id, and its price and texts once the store has told them.
class ProductData {
public:
    static void Describe(Type<ProductData>& type);

    const std::string& Id() const { return _useDifferentStoreIds ? _googlePlayId : _id; }
    const std::string& GooglePlayId() const { return Id(); }
    void SetGooglePlayId(std::string id);

    // The store's answers, or placeholders without them.
    std::string LocalizedPriceString() const;
    float LocalizedPrice() const { return _dataBridge ? _dataBridge->LocalizedPrice() : _placeholderLocalizedPrice; }
    std::string LocalizedName() const { return _dataBridge ? _dataBridge->LocalizedName() : Id(); }
    std::string LocalizedDescription() const { return _dataBridge ? _dataBridge->LocalizedDescription() : ""; }
    bool Owned() const { return _dataBridge && _dataBridge->Owned(); }

    IProductDataBridge* DataBridge() const { return _dataBridge.get(); }
    void Init(std::shared_ptr<IProductDataBridge> dataBridge) { _dataBridge = std::move(dataBridge); }

    /// `onEnd` is called exactly once, inside this call when the purchase cannot start. It is called even when the
    /// buying screen is gone by then, because what was paid for must still be granted. `record` is what a delivery
    /// of it gives when no buyer waits for it; see `IInAppPurchasesProvider::PurchaseProduct`.
    void Purchase(InAppPurchasesModule& context, PurchaseEndHandler onEnd,
                  std::optional<DeferredPurchase> record = std::nullopt) const;

private:
    bool _useDifferentStoreIds = false;
    std::string _id;
    std::string _googlePlayId;
    float _placeholderLocalizedPrice = 0;
    std::shared_ptr<IProductDataBridge> _dataBridge;
};

}
