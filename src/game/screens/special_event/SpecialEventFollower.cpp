/*
 * Waits for the module, then calls the hook for the event's present state and subscribes to the
 * next change; an event already over gets no hook at all.
 */
#include "game/screens/special_event/SpecialEventFollower.h"

#include "framework/core/modules/When.h"
#include "game/state/special_event/SpecialEventModule.h"

namespace com::Ostavel::Mirefold {

void SpecialEventFollower::Follow(SpecialEventModule& module) {
    _module = &module;
    WhenInitialized(this, _module, [this] {
        if (GetEvent().IsEventActive()) {
            Begin();
        } else if (!GetEvent().IsEventEnd()) {
            OnEventAhead();
            GetEvent().OnBegin.SubscribeOnce(this, [this] { Begin(); });
        }
    });
}

SpecialEventController& SpecialEventFollower::GetEvent() const {
    return _module->Controller();
}

void SpecialEventFollower::Begin() {
    OnEventRunning();
    // Subscribed here, so the end is heard only after OnEventRunning has run.
    GetEvent().OnEnd.SubscribeOnce(this, [this] { OnEventEnd(); });
}

}
