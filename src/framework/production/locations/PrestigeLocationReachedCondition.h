#pragma once

#include "framework/production/locations/PrestigeLocationsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

/// The player has come as far as a location.
class PrestigeLocationReachedCondition : public ICondition {
public:
    static void Describe(Type<PrestigeLocationReachedCondition>& type);

    std::shared_ptr<IConditionController> GetController() const override;
    /// Saved values are ignored: the prestige count tells all.
    std::shared_ptr<IConditionController> GetController(double, double) const override { return GetController(); }

    PrestigeLocationsModule* GetPrestigeLocationsModule() const { return _prestigeLocationsModule; }
    int PrestigeLocationIndexNeeded() const { return _prestigeLocationIndexNeeded; }

private:
    PrestigeLocationsModule* _prestigeLocationsModule = nullptr;
    int _prestigeLocationIndexNeeded = 0;
};

}
