/*
 * Starts and disposes running conditions and announces their changes.
 */
#include "framework/core/rules/conditions/ConditionController.h"

namespace com::Ostavel::HalcyraFramework {

bool ConditionController::Start() {
    if (_isDisposed)
        return false;
    const auto self = KeepAlive();
    // Drops earlier subscriptions, so a repeated Start does not watch a source twice.
    StopWatching();
    return OnStart();
}

bool ConditionController::OnStart() {
    Attach();
    return Check();
}

void ConditionController::Dispose() {
    _isDisposed = true;
    Stop();
    OnProgress.Clear();
    OnComplete.Clear();
}

void YesNoConditionController::Announce() {
    const auto self = KeepAlive();
    RaiseProgress();
    if (Check())
        RaiseComplete();
}

bool YesNoConditionController::Settle(bool completed) {
    // The answer is stored before listeners run, and an unchanged one raises nothing.
    if (std::exchange(_completed, completed) == completed)
        return completed;
    const auto self = KeepAlive();
    RaiseProgress();
    if (completed)
        RaiseComplete();
    return completed;
}

}
