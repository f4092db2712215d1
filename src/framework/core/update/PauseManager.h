#pragma once

#include "framework/core/objects/Singleton.h"

namespace com::Ostavel {

/// Tells the game that the application has paused or resumed. Quitting counts as pausing.
class PauseManager final : public GlobalSingleton<PauseManager> {
public:
    /// True for a pause. It comes before `OnPause` and `OnResume`.
    Event<bool> OnPauseChange;
    Event<> OnPause;
    Event<> OnResume;

private:
    void OnCreate() override;
    void Application_OnPauseChange(bool paused);
};

}
