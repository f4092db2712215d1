#pragma once

#include "engine/tween/Tween.h"
#include "game/screens/market/expansions/ExpansionProgress.h"

namespace com::Ostavel {
class Button;
class Image;
}

namespace com::Ostavel::Mirefold {

class ExpandGeneratorsScreen;

/// One step in a shop's list of expansions: claimed, locked, or opened out because its reward is the next.
class ExpandGeneratorPanel : public Behaviour {
public:
    static void Describe(Type<ExpandGeneratorPanel>& type);

    void Initialize(ExpandGeneratorsScreen& screen, GeneratorExpansionsController& building,
                    const Expansion& expansion);
    /// Opens out a locked row.
    void ActivateReward();
    /// Pays, folds the row up and hands over to the next.
    void Claim();

private:
    void OnDisable() override { _claimTweener.Kill(); }

    void SetCompleted();
    void SetLocked();
    void SetRewardActive();
    void BounceIcon();
    void FoldUp();
    Tween Resize(float height);

    Handle<Image> _expansionTitleBackground_Complete;
    Handle<Image> _expansionTitleBackground_Active;
    Handle<Image> _expansionTitleBackground_Lock;
    Handle<Text> _expansionTitleText;
    Color _lockedTitleTextColor;
    Handle<Node> _completedText;
    Handle<Text> _infoText;
    Handle<Image> _stepIconImage;
    Handle<Node> _upperStroke;
    Handle<Node> _bottomStroke;

    Handle<Node> _claimPanel;
    Handle<ExpansionProgress> _levelProgress;
    Handle<Button> _claimButton;
    Handle<Text> _claimButtonText;
    Handle<Text> _claimInfoText;

    /// The height that a claimed row shrinks to; at 0 it leaves the list.
    float _sizeNormal = 300;
    float _sizeExpanded = 612;

    Handle<ExpandGeneratorsScreen> _screen;
    Handle<GeneratorExpansionsController> _building;
    const Expansion* _buildingExpansion = nullptr;
    Sequence _claimTweener;
};

}
