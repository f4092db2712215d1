/*
 * Binds an order's fields to the names it is stored under, and writes its receipt as three JSON
 * documents, each held as text inside the next: the purchase in the payload, the payload in the
 * receipt. They are built from the inside out, since each level needs the finished text of the one
 * under it.
 */
#include "platform/services/store/StoreOrder.h"

namespace com::Ostavel {

void StoreOrder::Describe(Type<StoreOrder>& type) {
    type.Field("transactionId", &StoreOrder::transactionId)
        .Field("productId", &StoreOrder::productId)
        .Field("purchaseTime", &StoreOrder::purchaseTime)
        .Field("paid", &StoreOrder::paid)
        .Field("confirmed", &StoreOrder::confirmed);
}

std::string StoreOrder::Receipt(EDamage damage) const {
    constexpr int purchasedState = 0;
    constexpr int unpaidState = 4;
    const auto write = [damage](const Data& document, EDamage level) {
        const std::string json = Json::Write(document);
        // Cuts only the level asked for, 101 bytes becoming 50. The levels around it stay
        // well-formed and carry the cut text as an ordinary string.
        return damage == level ? json.substr(0, json.size() / 2) : json;
    };

    Data purchase = Data::Map();
    purchase.Set("orderId", Data::Text(transactionId));
    purchase.Set("packageName", Data::Text("com.Ostavel.Mirefold"));
    purchase.Set("productId", Data::Text(productId));
    purchase.Set("purchaseTime", Codec<std::int64_t>::Write(purchaseTime));
    purchase.Set("purchaseState", Codec<int>::Write(paid ? purchasedState : unpaidState));
    purchase.Set("purchaseToken", Data::Text("token-" + transactionId));

    Data payload = Data::Map();
    payload.Set("json", Data::Text(write(purchase, EDamage::PurchaseData)));
    payload.Set("signature", Data::Text("unsigned"));

    Data receipt = Data::Map();
    receipt.Set("Store", Data::Text("Local"));
    receipt.Set("TransactionID", Data::Text(transactionId));
    receipt.Set("Payload", Data::Text(write(payload, EDamage::Payload)));
    return write(receipt, EDamage::Receipt);
}

}
