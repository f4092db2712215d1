/*
 * Builds the price tier table once and maps a price to the closest tier. A tier's number is its
 * index in the table, which both the labels and GetNearestTier rely on.
 */
#include "framework/services/purchases/ProductCatalogHelper.h"

#include <algorithm>
#include <fmt/format.h>

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases::Editor {

namespace {

int DollarsToNextTier(int tier) {
    // The step from this tier to the next: tier 50 is 49.99, so tier 51 is 54.99.
    return tier >= 82 ? 100 : tier >= 77 ? 50 : tier >= 60 ? 10 : tier >= 50 ? 5 : 1;
}

std::vector<AppleTier> BuildTiers() {
    constexpr int lastTier = 87;
    std::vector<AppleTier> tiers{{"Free", 0}};
    const auto add = [&tiers](double named, double price) {
        tiers.push_back({fmt::format("Tier {} - USD {:.2f}", tiers.size(), named), static_cast<float>(price)});
    };
    double price = 0.99;
    for (int tier = 1; tier <= lastTier; ++tier) {
        // Tiers 63 and 69 lie between regular steps and leave the running price alone: 62 is
        // 119.99, 63 is 124.99 and 64 is 129.99.
        if (tier == 63) {
            add(125, 124.99);
        } else if (tier == 69) {
            add(175, 174.99);
        } else {
            add(price, price);
            price += DollarsToNextTier(tier);
        }
    }
    return tiers;
}

}

const std::vector<AppleTier>& ProductCatalogHelper::Tiers() {
    static const std::vector<AppleTier> tiers = BuildTiers();
    return tiers;
}

int ProductCatalogHelper::GetNearestTier(float price) {
    const auto& tiers = Tiers();
    // Leaving out the first and last tier keeps both neighbours valid: a price above the table
    // still gives the last tier, and one near 0 compares "Free" with tier 1. For 1.70, the
    // neighbours are 0.99 and 1.99, and the result is tier 2.
    const auto above =
        std::ranges::lower_bound(tiers.begin() + 1, tiers.end() - 1, price, {}, &AppleTier::PlaceholderPrice);
    const bool isNearer = above->PlaceholderPrice - price < price - above[-1].PlaceholderPrice;
    return static_cast<int>(above - tiers.begin()) - (isNearer ? 0 : 1);
}

}
