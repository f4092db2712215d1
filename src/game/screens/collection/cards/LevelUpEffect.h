#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

namespace com::Ostavel::Mirefold {

/// A band of light that sweeps up over a card, shedding arrows. Author it inactive.
class LevelUpEffect : public Behaviour {
public:
    static void Describe(Type<LevelUpEffect>& type);

    /// Starts over when it is playing.
    void Play();

private:
    void CreateArrows();
    void LaunchArrow();

    Handle<Node> _pan;
    Prefab _arrowPrefab;
    float _panDuration = 1.2f;
    float _arrowUpDuration = 1;
    float _arrowUpDistance = 250;
    float _arrowGenerationDelay = 0.02f;

    /// An arrow is active while it flies.
    std::vector<Handle<Image>> _arrows;
};

}
