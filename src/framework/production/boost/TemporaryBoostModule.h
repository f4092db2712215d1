/*
 * Ties the boost's settings, save and controller into one progression module. The save is filled
 * from the controller and holds only when the boost ends, so a multiplier raised during play is
 * not written.
 */
#pragma once

#include "framework/production/boost/TemporaryBoostController.h"
#include "framework/production/progression/ProgressionModule.h"

namespace com::Ostavel::HalcyraFramework::inline TemporaryBoosts {

class TemporaryBoostsSettings : public PersistenceSettings {
public:
    static void Describe(Type<TemporaryBoostsSettings>& type);

    float PowerMultiplier() const { return _powerMultiplier; }

private:
    // Neutral by default: income times 1 is unchanged.
    float _powerMultiplier = 1;
};

// Holds a point in time, not the seconds left, so boost time runs on while the game is closed.
struct TemporaryBoostSaveData {
    auto Fields() { return std::tie(activeBoostEndTimestamp); }
    void Fill(TemporaryBoostModule& module);

    /// 0 when no boost runs.
    double activeBoostEndTimestamp = 0;
};

using TemporaryBoostPersistenceManager = PersistenceManager<TemporaryBoostModule, TemporaryBoostSaveData>;

/// The timed multiplier on all income that videos, the wheel and purchases give.
class TemporaryBoostModule
    : public ProgressionModule<TemporaryBoostsSettings, TemporaryBoostPersistenceManager, TemporaryBoostController> {};

}
