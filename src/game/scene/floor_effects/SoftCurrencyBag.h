#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {
class CyclicScale;
class ParticleSystem;
}

namespace com::Ostavel::Mirefold {

/// A bag of takings that jumps onto a floor, bounces there, and bursts when collected.
class SoftCurrencyBag : public Behaviour {
public:
    static void Describe(Type<SoftCurrencyBag>& type);

    void Show();
    void Collect(double money);

private:
    Handle<CyclicScale> _cyclicScaler;
    Handle<ParticleSystem> _particles;

    bool _isVisible = false;
    Tween _arrival;
    RoutineHandle _burst;
};

}
