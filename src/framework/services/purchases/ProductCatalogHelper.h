#pragma once

#include <string>
#include <vector>

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases::Editor {

struct AppleTier {
    std::string Name;
    float PlaceholderPrice = 0;
};

/// The stores' price tiers, for whoever authors the catalogue.
class ProductCatalogHelper {
public:
    /// Ascending, from "Free" at 0.
    static const std::vector<AppleTier>& Tiers();
    static float GetPriceForTier(int tier) { return Tiers().at(tier).PlaceholderPrice; }
    /// Halfway between two, the lower.
    static int GetNearestTier(float price);
};

}
