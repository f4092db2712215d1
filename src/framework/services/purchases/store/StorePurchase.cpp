/*
 * Turns a store product and its receipt into a purchase result. The receipt's outer text yields a
 * payload, the payload yields a signature and an inner text, and the inner text tells whether the
 * order is paid. Signature and inner text are passed on as read, while price and currency come
 * from the store's metadata.
 */
#include "framework/services/purchases/store/StorePurchase.h"

#include "framework/core/log/Log.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

namespace {

// A receipt's three levels. Each holds the next as a JSON text.

struct GooglePlayReceipt {
    static void Describe(Type<GooglePlayReceipt>& type) {
        type.Field("Store", &GooglePlayReceipt::Store)
            .Field("TransactionID", &GooglePlayReceipt::TransactionID)
            .Field("Payload", &GooglePlayReceipt::Payload);
    }

    std::string Store;
    std::string TransactionID;
    std::string Payload;
};

struct GooglePlayPayloadData {
    static void Describe(Type<GooglePlayPayloadData>& type) {
        type.Field("signature", &GooglePlayPayloadData::signature).Field("json", &GooglePlayPayloadData::json);
    }

    std::string signature;
    std::string json;
};

struct GooglePlayJsonData {
    static void Describe(Type<GooglePlayJsonData>& type) {
        type.Field("orderId", &GooglePlayJsonData::orderId)
            .Field("packageName", &GooglePlayJsonData::packageName)
            .Field("productId", &GooglePlayJsonData::productId)
            .Field("purchaseTime", &GooglePlayJsonData::purchaseTime)
            .Field("purchaseState", &GooglePlayJsonData::purchaseState)
            .Field("purchaseToken", &GooglePlayJsonData::purchaseToken);
    }

    // Only 2 and 4 count as unpaid. The default of 0 therefore reads as paid.
    bool IsUnpaid() const { return purchaseState == 2 || purchaseState == 4; }

    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    std::int32_t purchaseState = 0;
    std::string purchaseToken;
};

}

InAppPurchaseResult ProcessPurchaseProduct(const StoreProduct& product) {
    // These values stand when there is no receipt or its outer levels cannot be read.
    GooglePlayPayloadData payload{.signature = "", .json = "{}"};
    bool isUnpaid = false;
    if (product.HasReceipt()) {
        try {
            // The payload is assigned before its inner text is parsed. If only that last step
            // fails, the result still carries the signature and text, and isUnpaid stays false.
            payload = FromJson<GooglePlayPayloadData>(FromJson<GooglePlayReceipt>(product.receipt).Payload);
            isUnpaid = FromJson<GooglePlayJsonData>(payload.json).IsUnpaid();
        } catch (const DataError&) {
            Log::Warn("payload.JsonData is not a GooglePlayJsonData object");
        }
    }
    return {product.definition.storeSpecificId,
            isUnpaid ? EInAppPurchaseState::Deferred : EInAppPurchaseState::Completed,
            {.name = product.definition.id,
             .id = product.transactionId,
             .server = "GOOGLE",
             .receipt = payload.json,
             .receiptSignature = payload.signature,
             .area = "IAP",
             .currencyCode = product.metadata.isoCurrencyCode,
             .currencyAmmount = product.metadata.localizedPrice}};
}

}
