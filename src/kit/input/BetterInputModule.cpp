/*
 * Sets a gate on the UI's event system that asks the OnProcess handlers whether the step may run.
 */
#include "kit/input/BetterInputModule.h"

#include "engine/ui/EventSystem.h"

namespace com::Ostavel {

void BetterInputModule::Install() {
    EventSystem::SetGate([] {
        bool active = true;
        // Handlers get the flag by reference, so what they leave in it is the gate's answer.
        OnProcess.Raise(active);
        return active;
    });
}

}
