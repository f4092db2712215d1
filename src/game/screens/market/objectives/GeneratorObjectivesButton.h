#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {
class Button;
class Image;
}

namespace com::Ostavel::Mirefold {

class GeneratorObjectivesController;
class ObjectivesScreen;

/// The tab of one chain of objectives, marked while the chain has a reward to claim.
class GeneratorObjectivesButton : public Behaviour {
public:
    static void Describe(Type<GeneratorObjectivesButton>& type);

    void Initialize(ObjectivesScreen& screen, GeneratorObjectivesController& chain, int tabIndex);
    GeneratorObjectivesController& Chain() const;

    void OnClick();
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }

private:
    void SetSelected(bool selected);
    void ShowMark();

    Handle<Button> _button;
    /// Covers the selected look.
    Handle<Node> _buttonStroke;
    Handle<Image> _generatorIcon;
    Handle<Node> _notifyIcon;

    Handle<ObjectivesScreen> _screen;
    Handle<GeneratorObjectivesController> _generatorObjectives;
    int _tabIndex = 0;
};

}
