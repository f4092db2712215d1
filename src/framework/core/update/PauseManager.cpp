#include "framework/core/update/PauseManager.h"

#include "framework/core/persistence/SaveTransaction.h"

namespace com::Ostavel {

void PauseManager::OnCreate() {
    GlobalSingleton::OnCreate();
    Application::OnPauseChange.Subscribe(this, &PauseManager::Application_OnPauseChange);
}

void PauseManager::Application_OnPauseChange(bool paused) {
    OnPauseChange.Raise(paused);
    if (!paused)
        return OnResume.Raise();
    // What the modules write as the game pauses, or quits, lands as one change: a level and the coins it cost may
    // both still be waiting.
    HalcyraFramework::SaveTransaction pausing;
    OnPause.Raise();
}

}
