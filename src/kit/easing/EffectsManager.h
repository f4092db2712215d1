#pragma once

#include "framework/core/objects/Singleton.h"
#include "kit/easing/EasingAnimation.h"

#include <deque>

namespace com::Ostavel {

/// Plays the scene's effects one at a time, in the order they were added.
class EffectsManager final : public FakeSingleton<EffectsManager> {
public:
    void AddEffect(IEffectable& effect);

private:
    void PlayNext();

    std::deque<Handle<IEffectable>> _effectsQueue;
    Handle<IEffectable> _currentEffect;
};

}
