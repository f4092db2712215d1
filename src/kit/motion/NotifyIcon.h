#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {

/// Makes a badge hop every two seconds or so.
class NotifyIcon : public Behaviour {
    void OnEnable() override;
    void OnDisable() override;

    Tween _tween;
    float _restingY = 0;
};

}
