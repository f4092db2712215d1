#pragma once

#include "engine/content/Type.h"

namespace com::Ostavel {

/// One transaction in the local store's books.
struct StoreOrder {
    /// The level of a receipt that is cut short, from the outside in.
    enum class EDamage { None, Receipt, Payload, PurchaseData };

    static void Describe(Type<StoreOrder>& type);

    std::string Receipt(EDamage damage = EDamage::None) const;

    std::string transactionId;
    std::string productId;
    /// In milliseconds since 1970.
    std::int64_t purchaseTime = 0;
    bool paid = false;
    /// Only a product that stays owned is remembered after this.
    bool confirmed = false;
};

}
