#include "framework/core/update/PauseManager.h"

namespace com::Ostavel {

void PauseManager::OnCreate() {
    GlobalSingleton::OnCreate();
    Application::OnPauseChange.Subscribe(this, &PauseManager::Application_OnPauseChange);
}

void PauseManager::Application_OnPauseChange(bool paused) {
    OnPauseChange.Raise(paused);
    (paused ? OnPause : OnResume).Raise();
}

}
