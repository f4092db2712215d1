#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {
class Button;
class Image;
class Text;
}

namespace com::Ostavel::Mirefold {

class GeneratorObjectivesController;
class Objective;
class ObjectivesScreen;

/// One goal of a chain, whose reward is locked, ready to claim, or claimed.
class ObjectivePanel : public Behaviour {
public:
    static void Describe(Type<ObjectivePanel>& type);

    void Setup(ObjectivesScreen& screen, const Objective& objective, GeneratorObjectivesController& chain);
    /// Does nothing unless this goal's reward is the one that is due.
    void ClaimReward();

private:
    void OnDisable() override { Detach(); }

    void Detach();
    bool IsClaimable() const;
    void ShowReward();
    void ShowState();
    void Chain_OnCurrentRewardChange();
    void ClaimPack();
    void ClaimCurrency();

    Handle<Text> _requiredLevelText;
    Handle<Node> _lockedPanel;
    Handle<Image> _lockedRewardIcon;
    Handle<Text> _lockedRewardText;
    Handle<Button> _completeButton;
    Handle<Image> _completeRewardIcon;
    Handle<Text> _completeRewardText;
    Handle<Node> _completedPanel;
    Handle<Image> _openIcon;
    Handle<Node> _completeIcon;

    Handle<ObjectivesScreen> _screen;
    const Objective* _objective = nullptr;
    Handle<GeneratorObjectivesController> _generatorObjectives;
    Tween _animation;
};

}
