#pragma once

#include "framework/core/update/UpdateManager.h"
#include "framework/production/boost/TemporaryBoostModule.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

class TemporaryBoostVideoRewardedView;

/// The boost's place on the HUD: an invitation while none runs, and a countdown with lit screen edges while one does.
class TemporaryBoostView final : public Behaviour, public IUpdatable {
public:
    static void Describe(Type<TemporaryBoostView>& type);

    void ShowTemporaryBoostVideoRewardedScreen();
    void OnUpdate() override;

private:
    void Start() override;
    void ApplyState();

    TemporaryBoostModule* _temporaryBoostModule = nullptr;
    Handle<TemporaryBoostVideoRewardedView> _temporaryBoostVideoRewardedView;
    Handle<Node> _activeEffects;
    Handle<Node> _temporaryBoostPanel;
    Handle<Node> _temporaryBoostActivePanel;
    Handle<Node> _temporaryBoostInactivePanel;
    Handle<Text> _timeBoostText;
};

}
