#pragma once

#include "framework/core/update/UpdateManager.h"
#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel::Mirefold {

class ConfirmExitView;

/// Asks whether the player really wants to leave the game.
class ConfirmExitScreen : public ScreenOf<ConfirmExitView> {
public:
    static void Describe(Type<ConfirmExitScreen>& type);

    void Confirm();
};

/// Watches the back key, which closes the top screen or, when none is open, brings up the exit question.
class ConfirmExitView : public ViewOf<ConfirmExitScreen>, public IUpdatable {
public:
    void OnUpdate() override;

private:
    void Start() override;
};

}
