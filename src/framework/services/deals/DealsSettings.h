#pragma once

#include "framework/core/persistence/PersistenceSettings.h"
#include "framework/services/deals/Deal.h"

namespace com::Ostavel::HalcyraFramework::inline Deals {

/// A new player's deal, the rotation that follows it, and the pause between two deals.
class DealsSettings final : public PersistenceSettings {
public:
    static void Describe(Type<DealsSettings>& type);

    Deal& StarterDeal() const { return *_starterDeal; }
    const std::vector<Deal*>& Deals() const { return _deals; }
    int TimeBetweenDeals() const { return _timeBetweenDeals; }
    /// The starter deal or one of the rotation; null when there is none.
    Deal* GetDeal(std::string_view key) const;

private:
    Deal* _starterDeal = nullptr;
    std::vector<Deal*> _deals;
    int _timeBetweenDeals = 86400;
};

}
