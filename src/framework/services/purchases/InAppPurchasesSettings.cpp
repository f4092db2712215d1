/*
 * Binds the authored catalogue settings to their fields, picks the store provider and searches the
 * catalogue. The searches go through the entries in order and take the first match, by entry key
 * or by store product id. A failed search logs a warning and gives null, so callers have to check
 * the result.
 */
#include "framework/services/purchases/InAppPurchasesSettings.h"

#include "framework/core/log/Log.h"
#include "framework/services/SimulatedProviders.h"
#include "framework/services/purchases/discounts/Discount.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

void InAppPurchasesSettings::Describe(Type<InAppPurchasesSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("productsCatalog", &InAppPurchasesSettings::_productsCatalog)
        .Field("discounts", &InAppPurchasesSettings::_discounts)
        .Field("provider", &InAppPurchasesSettings::_provider)
        .Field("simulatedProvider", &InAppPurchasesSettings::_simulatedProvider)
        .Field("autoCompletePurchase", &InAppPurchasesSettings::_autoCompletePurchase);
}

IInAppPurchasesProvider& InAppPurchasesSettings::Provider() const {
    // The simulated provider needs both the launch choice and a configured instance. If it is
    // asked for but not set, the regular provider is used.
    const auto& chosen = SimulatedProviders::AreChosen() && _simulatedProvider ? _simulatedProvider : _provider;
    return *Handle<IInAppPurchasesProvider>(chosen.get());
}

InAppPurchaseProduct* InAppPurchasesSettings::GetProductByKey(std::string_view key) const {
    const auto found = std::ranges::find(_productsCatalog, key, &InAppPurchaseProduct::Key);
    if (found != _productsCatalog.end())
        return *found;
    Log::Warn("Does not exist a product with key {0}", key);
    return nullptr;
}

InAppPurchaseProduct* InAppPurchasesSettings::GetProductByProductId(std::string_view productId) const {
    for (InAppPurchaseProduct* product : _productsCatalog) {
        // An entry matches through whichever of its products has the id, so a discount product's
        // id leads to the same entry as the main one's.
        if (product->FindProductData(productId))
            return product;
    }
    Log::Warn("Does not exist a product with id {0}", productId);
    return nullptr;
}

const ProductData* InAppPurchasesSettings::GetProductDataByProductId(std::string_view productId) const {
    const InAppPurchaseProduct* product = GetProductByProductId(productId);
    // An unknown id has already been warned about by the lookup above, so null is passed on
    // silently.
    return product ? product->FindProductData(productId) : nullptr;
}

}
