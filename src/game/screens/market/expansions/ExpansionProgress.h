#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Slider;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline GeneratorsExpansions {
class Expansion;
class GeneratorExpansionsController;
}

namespace com::Ostavel::Mirefold {

/// The bar of a shop's level on its way from one expansion to the next.
class ExpansionProgress : public Behaviour {
public:
    static void Describe(Type<ExpansionProgress>& type);

    void ShowWayTo(const Expansion& expansion, const GeneratorExpansionsController& building);
    /// Full, whatever the level is now: a franchise resets levels, but not what was built.
    void ShowReached(const Expansion& expansion);
    void ShowAllClaimed();

private:
    Handle<Slider> _slider;
    Handle<Node> _fullFill;
    Handle<Text> _levelText;
};

}
