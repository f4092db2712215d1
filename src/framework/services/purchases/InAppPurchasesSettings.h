#pragma once

#include "framework/core/persistence/PersistenceSettings.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

class Discount;

/// The catalogue, its discounts and the store that sells it.
class InAppPurchasesSettings final : public PersistenceSettings {
public:
    static void Describe(Type<InAppPurchasesSettings>& type);

    const std::vector<InAppPurchaseProduct*>& ProductsCatalog() const { return _productsCatalog; }
    /// Where two cover one entry, the earlier applies.
    const std::vector<Discount*>& Discounts() const { return _discounts; }
    /// The simulated one when the launch options ask for it.
    IInAppPurchasesProvider& Provider() const;
    /// Whether a purchase is confirmed to the store as soon as it is handed to its buyer.
    bool AutoCompletePurchase() const { return _autoCompletePurchase; }

    // Each gives the first match, or null after a warning. An id may be that of a main or of a discount product.
    InAppPurchaseProduct* GetProductByKey(std::string_view key) const;
    InAppPurchaseProduct* GetProductByProductId(std::string_view productId) const;
    const ProductData* GetProductDataByProductId(std::string_view productId) const;

private:
    std::vector<InAppPurchaseProduct*> _productsCatalog;
    std::vector<Discount*> _discounts;
    std::shared_ptr<IInAppPurchasesProvider> _provider;
    std::shared_ptr<IInAppPurchasesProvider> _simulatedProvider;
    bool _autoCompletePurchase = true;
};

}
