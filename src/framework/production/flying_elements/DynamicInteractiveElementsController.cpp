/*
 * Waits a random time, then raises OnInvoke with one unlocked model picked by its chance. Init
 * sets the first due time and starts a repeating check, and each due check plans the next wait.
 */
#include "framework/production/flying_elements/DynamicInteractiveElementsController.h"

#include "engine/core/Time.h"
#include "framework/core/scenes/ScenesManager.h"
#include "framework/production/flying_elements/DynamicInteractiveElementsModule.h"

namespace com::Ostavel::HalcyraFramework::inline DynamicInteractiveElements {

void DynamicInteractiveElementsController::Init() {
    _models.Arm(_context.Settings().ElementsModels());
    Schedule();
    _checking = Routines::Every(this, 1, [this] { InvokeIfDue(); });
}

void DynamicInteractiveElementsController::Dispose() {
    _checking.Kill();
    _models.Dispose();
    OnInvoke.Clear();
}

void DynamicInteractiveElementsController::ImproveWaitingMultiplier(float multiplier) {
    _waitingMultiplier *= multiplier;
    // Scales what is left of the present wait: at time 100 with the next element due at 140, a
    // multiplier of 0.5 moves it to 120.
    _nextInvokeTime = Time::Game() + (_nextInvokeTime - Time::Game()) * multiplier;
}

void DynamicInteractiveElementsController::Schedule() {
    const DynamicInteractiveElementsSettings& settings = _context.Settings();
    _nextInvokeTime =
        Time::Game() + Random::Range(settings.WaitingMinTime(), settings.WaitingMaxTime()) * _waitingMultiplier;
}

void DynamicInteractiveElementsController::InvokeIfDue() {
    if (!ScenesManager::IsActive() || !(Time::Game() > _nextInvokeTime))
        return;
    constexpr auto weight = &DynamicInteractiveElementModel::Chances;
    if (_models.TotalChances(weight) > 0)
        OnInvoke.Raise(*_models.Pick(weight));
    // Also reached when no model has a chance, so an empty pool waits a full turn before it is
    // asked again.
    Schedule();
}

}
