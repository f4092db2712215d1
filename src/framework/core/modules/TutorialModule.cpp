/*
 * Completing sets the flag and raises the event; the module is stopped at its next `Init`, which
 * still calls back.
 */
#include "framework/core/modules/TutorialModule.h"

namespace com::Ostavel::HalcyraFramework {

void TutorialModule::Complete() {
    _isCompleted = true;
    OnComplete.Raise();
}

void TutorialModule::Init(Callback callback) {
    if (!_isCompleted)
        return Module::Init(std::move(callback));
    Stop();
    callback();
}

void TutorialModule::Stop() {
    Module::Stop();
    OnComplete.Clear();
}

}
