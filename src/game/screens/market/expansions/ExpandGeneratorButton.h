#pragma once

#include "game/screens/market/expansions/ExpansionProgress.h"

namespace com::Ostavel {
class Image;
}

namespace com::Ostavel::Mirefold {

class ExpandGeneratorsScreen;

/// One shop on the expansions screen: the step it is at, and whether gems wait there.
class ExpandGeneratorButton : public Behaviour {
public:
    static void Describe(Type<ExpandGeneratorButton>& type);

    void Initialize(ExpandGeneratorsScreen& screen, GeneratorExpansionsController& building);
    void SetStepValues();
    void ShowBuildingExpansions();

private:
    Handle<Image> _buildingIconImage;
    Handle<Text> _buildingNameText;
    Handle<Text> _currentStepText;
    Handle<ExpansionProgress> _nextStepProgress;
    Handle<Node> _notifyIcon;

    Handle<ExpandGeneratorsScreen> _screen;
    Handle<GeneratorExpansionsController> _building;
};

}
