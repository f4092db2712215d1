/*
 * Runs one timed power boost: it applies the multiplier to the generators, polls for the end and
 * takes the multiplier off again. The end is held on the real-time clock, converted from the saved
 * timestamp in the constructor; Init then applies a boost that is still running. Changes first
 * settle an overdue boost, and offline rewards are raised by the share of time the boost covered.
 */
#include "framework/production/boost/TemporaryBoostController.h"

#include "engine/core/Time.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/production/boost/TemporaryBoostModule.h"

namespace com::Ostavel::HalcyraFramework::inline TemporaryBoosts {
namespace {

constexpr double endCheckPeriod = 0.1;

}

TemporaryBoostController::TemporaryBoostController(TemporaryBoostModule& context)
    : _context(context), _powerMultiplier(context.Settings().PowerMultiplier()) {
    const double saved = context.Persistence().Data().activeBoostEndTimestamp;
    _hasEndTime = saved > 0 && saved < std::numeric_limits<float>::max();
    if (_hasEndTime)
        _activeBoostEndTime = static_cast<float>(TimeHelper::TimestampToRealTime(saved));
}

void TemporaryBoostController::Init() {
    if (IsBoostActive() && !_isApplied)
        Apply();
    _context.Generators().Offline().OnBeforeOfflineRewardEarn.Subscribe(this,
                                                                        &TemporaryBoostController::AddOfflineShare);
}

void TemporaryBoostController::Dispose() {
    _activeBoostCoroutine.Kill();
    OnActiveBoostChange.Clear();
    OnActiveBoostAdded.Clear();
}

bool TemporaryBoostController::IsBoostActive() const {
    return _activeBoostEndTime > Time::Real();
}

void TemporaryBoostController::AddActiveBoost(float duration) {
    // The poll may not yet have seen the end; without this, Apply would add a second multiplier
    // over the ended one.
    EndIfOverdue();
    if (IsBoostActive()) {
        _activeBoostEndTime += duration;
    } else {
        Apply();
        _activeBoostEndTime = static_cast<float>(Time::Real() + duration);
        _hasEndTime = true;
        OnActiveBoostChange.Raise();
    }
    OnActiveBoostAdded.Raise(duration);
    _context.SaveAsync();
}

void TemporaryBoostController::IncrementPowerMultiplier(float increment) {
    EndIfOverdue();
    const float old = std::exchange(_powerMultiplier, _powerMultiplier + increment);
    // Going from 2 to 3 passes 1.5, so that EndIfOverdue can later take off the new multiplier
    // whole.
    if (_isApplied)
        _context.Generators().Controller().AddGlobalPowerMultiplier(_powerMultiplier / old, true);
}

void TemporaryBoostController::Apply() {
    _isApplied = true;
    _context.Generators().Controller().AddGlobalPowerMultiplier(_powerMultiplier, true);
    _activeBoostCoroutine = Routines::Every(this, endCheckPeriod, [this] { EndIfOverdue(); });
}

void TemporaryBoostController::EndIfOverdue() {
    if (!_isApplied || IsBoostActive())
        return;
    _isApplied = false;
    _activeBoostCoroutine.Kill();
    _context.Generators().Controller().SubstractGlobalPowerMultiplier(_powerMultiplier, true);
    OnActiveBoostChange.Raise();
    _context.SaveAsync();
}

void TemporaryBoostController::AddOfflineShare(float timeSinceLastSave, double& reward) const {
    // Negative while the boost still runs, which makes the boosted time exceed the whole absence
    // and earns the full multiplier.
    const float sinceEnd = static_cast<float>(Time::Real()) - _activeBoostEndTime;
    if (!_hasEndTime || !(timeSinceLastSave > sinceEnd))
        return;
    const float counted = std::min(timeSinceLastSave, _context.Generators().Offline().MaxOfflineTime());
    const float boosted = timeSinceLastSave - sinceEnd;
    // Away 100 seconds, ended 40 ago, cap 80, multiplier 2: 60 * 1 / 80 + 1 = 1.75.
    reward *= boosted >= counted ? _powerMultiplier : boosted * (_powerMultiplier - 1) / counted + 1;
}

}
