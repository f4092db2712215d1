/*
 * Gives a store product its id, its price text and its way to be bought. Purchase turns the
 * provider's shared end event into a single callback for one buyer, by subscribing under a token
 * of its own and unsubscribing at the first result that concerns it.
 */
#include "framework/services/purchases/ProductData.h"

#include "framework/services/purchases/InAppPurchasesModule.h"

#include <fmt/format.h>

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

void ProductData::Describe(Type<ProductData>& type) {
    type.Field("useDifferentStoreIds", &ProductData::_useDifferentStoreIds)
        .Field("id", &ProductData::_id)
        .Field("googlePlayId", &ProductData::_googlePlayId)
        .Field("placeholderLocalizedPrice", &ProductData::_placeholderLocalizedPrice);
}

void ProductData::SetGooglePlayId(std::string id) {
    _googlePlayId = std::move(id);
    // Id() reads the new id only while this flag is set.
    _useDifferentStoreIds = true;
}

std::string ProductData::LocalizedPriceString() const {
    return _dataBridge ? _dataBridge->LocalizedPriceString() : fmt::format("${:.2f}", _placeholderLocalizedPrice);
}

void ProductData::Purchase(InAppPurchasesModule& context, PurchaseEndHandler onEnd,
                           std::optional<DeferredPurchase> record) const {
    struct Buyer : Tracked {
        bool hasStarted = false;
    };
    IInAppPurchasesProvider& provider = context.Controller();
    const auto buyer = std::make_shared<Buyer>();
    // Subscribed before the purchase is requested, because a refusal may be raised inside that
    // call. The handler holds the token too, which keeps it alive after this method returns.
    provider.OnInAppPurchaseEnd.Subscribe(buyer.get(), [&provider, buyer, onEnd](const InAppPurchaseResult& result) {
        // Once this purchase runs, a refusal is that of a later one.
        if (buyer->hasStarted && result.Error() == EInAppPurchaseError::PurchaseOnCourse)
            return;
        provider.OnInAppPurchaseEnd.UnsubscribeAll(buyer.get());
        onEnd(result);
    });
    provider.PurchaseProduct(*this, std::move(record));
    // Set only after the request returns: a PurchaseOnCourse raised during it refuses this
    // purchase, while one raised afterwards refuses another buyer's attempt and must not end this
    // one.
    buyer->hasStarted = true;
}

}
