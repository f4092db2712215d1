#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {

/// Anything that can lie on the screen stack. Screens that a view loads and destroys derive from ScreenOf instead.
class ScreenBehaviour : public Behaviour {
public:
    /// Actions `Hide` and `Back`.
    static void Describe(Type<ScreenBehaviour>& type);

    /// False, with nothing done, when it is visible already.
    virtual bool Show() = 0;
    /// Does nothing when it is not visible.
    virtual void Hide() = 0;
    /// What the back key does while this is the top screen.
    virtual void Back() { Hide(); }

    Event<> OnShow;
    /// Once it is out of sight.
    Event<> OnHide;
};

}
