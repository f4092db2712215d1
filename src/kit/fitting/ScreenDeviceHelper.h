#pragma once

#include "engine/render/Camera.h"

namespace com::Ostavel {

/// The bounds that floating texts keep to.
class ScreenDeviceHelper {
public:
    /// Half of where the screen's top right corner lay in the world when it was first asked for.
    static Vector2 ScreenLimits() {
        if (_screenLimits == Vector2())
            _screenLimits = Camera::MainView().max / 2;
        return _screenLimits;
    }

private:
    static inline Vector2 _screenLimits;
};

}
