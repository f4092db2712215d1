#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

class SpecialEventController;
class SpecialEventModule;

/// The base of whatever changes its looks as the special event comes and goes.
class SpecialEventFollower : public Behaviour {
protected:
    /// Once the module is initialized, calls the hook for how the event stands, and then each later one in its time.
    void Follow(SpecialEventModule& module);
    SpecialEventController& GetEvent() const;

    virtual void OnEventAhead() {}
    virtual void OnEventRunning() = 0;
    /// Only for an event that was seen running.
    virtual void OnEventEnd() = 0;

private:
    void Begin();

    SpecialEventModule* _module = nullptr;
};

}
