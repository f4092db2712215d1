#pragma once

#include "framework/core/pools/ObjectPool.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Sprite;
}

namespace com::Ostavel::Mirefold {

/// A shop's icon that bursts out of its upgrade button, spins, shrinks and falls away.
class UpgradeGeneratorEffect : public Behaviour {
public:
    static void Describe(Type<UpgradeGeneratorEffect>& type);

    void Play(Sprite* generatorIcon, Callback onComplete);

private:
    // x is how far aside it lands, y how high it jumps.
    Vector2 _minEndOffset;
    Vector2 _maxEndOffset;
    float _minTotalRotation = 90;
    float _maxTotalRotation = 720;
};

class UpgradeGeneratorEffectPool : public UiObjectPool<UpgradeGeneratorEffect> {
public:
    /// Shows nothing when the pool is empty and may not grow.
    void Activate(NodeRef parent, Sprite* generatorSprite);
};

}
