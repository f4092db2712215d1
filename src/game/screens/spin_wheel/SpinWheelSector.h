#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::HalcyraFramework {
class RandomRewardChances;
}

namespace com::Ostavel::Mirefold {

/// One slice of the prize wheel.
class SpinWheelSector : public Behaviour {
public:
    static void Describe(Type<SpinWheelSector>& type);

    /// Writes what the entry would pay now. A prize that is no amount keeps its authored text.
    void Setup(const RandomRewardChances& entry);

private:
    Handle<Text> _rewardText;
};

}
