#pragma once

#include "framework/core/modules/Module.h"

namespace com::Ostavel::HalcyraFramework {

/// A module that the player can finish. Once completed it is stopped instead of initialized.
class TutorialModule : public Module {
public:
    bool IsCompleted() const { return _isCompleted; }
    /// Raises `OnComplete` every time it is called.
    virtual void Complete();

    void Init(Callback callback) override;

    /// Loses its subscribers when the module stops.
    Event<> OnComplete;

protected:
    void Stop() override;

    /// A tutorial restores this from its save record during setup.
    bool _isCompleted = false;
};

}
