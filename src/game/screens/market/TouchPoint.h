#pragma once

#include "kit/input/PointerInputController.h"

namespace com::Ostavel::Mirefold {

/// Where in the world a claimed reward bursts from: under the finger, or from `fallback` when there is none.
inline Vector2 TouchPointOr(NodeRef fallback) {
    return PointerInputController::Instance()->GetTouchWorldPosition().value_or(fallback->Position());
}

}
