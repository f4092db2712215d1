/*
 * Plays a rig's clip again and again with random pauses, in a routine that starts on enabling and
 * is killed on disabling.
 */
#include "game/screens/special_event/JumpAnimation.h"

#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel::Mirefold {

void JumpAnimation::Describe(Type<JumpAnimation>& type) {
    type.Extends<Behaviour>()
        .Field("animation", &JumpAnimation::_animation)
        .Field("animationKey", &JumpAnimation::_animationKey)
        .Field("minFirstDelay", &JumpAnimation::_minFirstDelay)
        .Field("maxFirstDelay", &JumpAnimation::_maxFirstDelay)
        .Field("minDelay", &JumpAnimation::_minDelay)
        .Field("maxDelay", &JumpAnimation::_maxDelay);
}

void JumpAnimation::Setup(Rig& animation, float minFirstDelay, float maxFirstDelay, float minDelay, float maxDelay) {
    _animation = &animation;
    // Replaces the default key, so a rig set up from code needs no clip called "jump".
    _animationKey = animation.FirstClip();
    _minFirstDelay = minFirstDelay;
    _maxFirstDelay = maxFirstDelay;
    _minDelay = minDelay;
    _maxDelay = maxDelay;
}

Routine JumpAnimation::Jump() {
    // The first pause has its own range, so characters enabled together need not jump in step.
    co_await Seconds(Random::Range(_minFirstDelay, _maxFirstDelay));
    while (true) {
        _animation->PlayOnce(_animationKey);
        // Counts from the start of the clip, as nothing waits for its end. The range is read anew
        // each round, so values from a later Setup apply from the next pause.
        co_await Seconds(Random::Range(_minDelay, _maxDelay));
    }
}

}
