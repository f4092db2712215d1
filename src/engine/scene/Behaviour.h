#pragma once

#include "engine/scene/Node.h"

namespace com::Ostavel {

/// A component that takes part in the frame while it is started, active and enabled. A hook that is not overridden
/// costs nothing after its first call.
class Behaviour : public Component {
protected:
    virtual void FixedUpdate() { _usesFixedUpdate = false; }
    virtual void Update() { _usesUpdate = false; }
    virtual void LateUpdate() { _usesLateUpdate = false; }

private:
    friend class Lifecycle;

    bool _usesFixedUpdate = true;
    bool _usesUpdate = true;
    bool _usesLateUpdate = true;
};

}
