#pragma once

#include "engine/core/Event.h"

namespace com::Ostavel {

/// Lets world objects take a touch away from the UI.
class BetterInputModule {
public:
    /// Raised before the UI's step of each frame, with `active` true. A handler that clears it has the step skipped,
    /// and later handlers see that the touch is taken.
    static inline Event<bool&> OnProcess;

    /// The pointer input controller calls this.
    static void Install();
};

}
