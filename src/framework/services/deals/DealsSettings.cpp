/*
 * Binds the settings to their field names and finds a deal by its key.
 */
#include "framework/services/deals/DealsSettings.h"

namespace com::Ostavel::HalcyraFramework::inline Deals {

void DealsSettings::Describe(Type<DealsSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("starterDeal", &DealsSettings::_starterDeal)
        .Field("deals", &DealsSettings::_deals)
        .Field("timeBetweenDeals", &DealsSettings::_timeBetweenDeals);
}

Deal* DealsSettings::GetDeal(std::string_view key) const {
    // Looked at first, so the starter deal wins over one in the rotation with the same key.
    if (_starterDeal->Key() == key)
        return _starterDeal;
    const auto found = std::ranges::find(_deals, key, &Deal::Key);
    return found == _deals.end() ? nullptr : *found;
}

}
