#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"

namespace com::Ostavel {
class Rig;
}

namespace com::Ostavel::Mirefold {

/// Makes a character jump now and then, while it is enabled.
class JumpAnimation : public Behaviour {
public:
    static void Describe(Type<JumpAnimation>& type);

    /// The jump is the rig's first clip.
    void Setup(Rig& animation, float minFirstDelay, float maxFirstDelay, float minDelay, float maxDelay);

private:
    void OnEnable() override { _jumps = Routines::Run(this, Jump()); }
    void OnDisable() override { _jumps.Kill(); }
    Routine Jump();

    Handle<Rig> _animation;
    std::string _animationKey = "jump";
    float _minFirstDelay = 0.5f;
    float _maxFirstDelay = 2;
    float _minDelay = 1;
    float _maxDelay = 3;

    RoutineHandle _jumps;
};

}
