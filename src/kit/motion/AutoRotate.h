#pragma once

#include "engine/content/Type.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tweens.h"

namespace com::Ostavel {

/// Spins its node while it is enabled, and then sets it upright.
class AutoRotate : public Behaviour {
public:
    static void Describe(Type<AutoRotate>& type) {
        type.Extends<Behaviour>().Field("angularSpeed", &AutoRotate::_angularSpeed);
    }

private:
    void OnEnable() override {
        const float start = GetNode().WorldRotation();
        Tweens::Value(this, start, start + _angularSpeed, 1, [this](float angle) { GetNode().SetWorldRotation(angle); })
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Endless, LoopType::Incremental);
    }
    void OnDisable() override {
        Tweens::Kill(this);
        GetNode().SetWorldRotation(0);
    }

    /// Degrees a second, anticlockwise.
    float _angularSpeed = 0;
};

}
