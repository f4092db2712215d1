#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {
class ScrollView;
class Text;
}

namespace com::Ostavel::Mirefold {

class GeneratorObjectivesController;
class ObjectivePanel;
class ObjectivesScreen;

/// The goals of the selected chain, and how far the player is from the next. Its rows serve one chain after another.
class GeneratorObjectivesPanel : public Behaviour {
public:
    static void Describe(Type<GeneratorObjectivesPanel>& type);

    void Setup(ObjectivesScreen& screen, GeneratorObjectivesController& chain);

private:
    void WriteState();

    Handle<Text> _infoText;
    Handle<Text> _stateText;
    Handle<ScrollView> _objectivesScrollRect;
    Prefab _objectivePanelPrefab;

    Handle<GeneratorObjectivesController> _generatorObjectives;
    std::vector<Handle<ObjectivePanel>> _objectivePanels;
};

}
