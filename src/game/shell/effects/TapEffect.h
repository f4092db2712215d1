#pragma once

#include "framework/core/pools/ObjectPool.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Image;
}

namespace com::Ostavel::Mirefold {

/// The mark that flares up under a finger.
class TapEffect : public Behaviour {
public:
    static void Describe(Type<TapEffect>& type);

    void Play(Callback onComplete);

private:
    float _duration = 0.3f;
    float _minScale = 1;
    float _maxScale = 1;
    Handle<Image> _image;
};

class TapEffectPool : public WorldObjectPool<TapEffect> {
public:
    /// `parent` must lie on a canvas; the position is in the world.
    void Activate(NodeRef parent, Vector2 position);
};

}
