#pragma once

#include "framework/core/rules/IReward.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

class InAppPurchasesModule;

/// A running discount that began by its condition.
struct DiscountData {
    auto Fields() { return std::tie(key, endTimestamp); }

    std::string key;
    double endTimestamp = 0;
};

struct DeferredPurchaseData {
    auto Fields() { return std::tie(key, reward, scenes); }

    /// The catalogue entry's.
    std::string key;
    RewardConfig reward;
    std::optional<std::vector<std::string>> scenes;
};

/// What the purchases module keeps over a restart.
struct InAppPurchasesSaveData {
    auto Fields() { return std::tie(activeDiscounts, deferredPurchases, untoldDeliveries); }
    void Fill(const InAppPurchasesModule& module);

    std::optional<DiscountData> GetDiscountByKey(std::string_view key) const;

    std::optional<std::vector<DiscountData>> activeDiscounts;
    std::optional<std::vector<DeferredPurchaseData>> deferredPurchases;
    /// What deliveries gave, in the change that delivered it, until it is told (`OnDeliveryLanded`).
    std::optional<std::vector<DeferredPurchaseData>> untoldDeliveries;
};

}
