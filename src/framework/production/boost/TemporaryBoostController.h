#pragma once

#include "engine/core/Routines.h"

namespace com::Ostavel::HalcyraFramework::inline TemporaryBoosts {

class TemporaryBoostModule;

/// Multiplies every generator's income while there is boost time left, also while the game is closed.
class TemporaryBoostController : public Tracked {
public:
    explicit TemporaryBoostController(TemporaryBoostModule& context);
    void Init();
    void Dispose();

    float PowerMultiplier() const { return _powerMultiplier; }
    /// On the real-time clock.
    float ActiveBoostEndTime() const { return _activeBoostEndTime; }
    bool IsBoostActive() const;

    /// Starts a boost, or extends the running one.
    void AddActiveBoost(float duration);
    /// Takes effect at once on a running boost.
    void IncrementPowerMultiplier(float increment);

    /// A boost started or ended; an extension is neither.
    Event<> OnActiveBoostChange;
    /// Carries the seconds added.
    Event<float> OnActiveBoostAdded;

private:
    void Apply();
    void EndIfOverdue();
    /// Offline earnings leave temporary multipliers out, so the boost adds the part of the absence that it covered.
    void AddOfflineShare(float timeSinceLastSave, double& reward) const;

    TemporaryBoostModule& _context;
    float _powerMultiplier;
    float _activeBoostEndTime = 0;
    /// Whether a boost was ever restored or added. One that ran out before this run has a negative end time.
    bool _hasEndTime = false;
    /// Whether the generators carry the multiplier. That outlasts the end time until the next check.
    bool _isApplied = false;
    RoutineHandle _activeBoostCoroutine;
};

}
