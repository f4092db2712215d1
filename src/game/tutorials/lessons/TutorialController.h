#pragma once

#include "game/state/player/GameStateModule.h"
#include "game/tutorials/lessons/TutorialModules.h"
#include "game/tutorials/overlay/TutorialView.h"

namespace com::Ostavel::Mirefold {

/// Plays one tutorial's script, from top to bottom, once its module has initialized. A completed module never does.
class TutorialController : public Behaviour {
public:
    static void Describe(Type<TutorialController>& type);

protected:
    using Step = EFirstTimeFlowStep;

    /// Once the scene has loaded, whether or not the tutorial will run.
    virtual void LockFeature([[maybe_unused]] bool isCompleted) {}
    virtual Routine Script() = 0;

    TutorialView& View() const { return *_tutorialView; }
    GeneratorsView& Tower() const;
    void Register(Step step, bool save = true) const;
    void LockCamera(bool locked) const;

    /// Waits until no screen is open, no other tutorial runs and `isReady` holds, and then begins.
    Routine TakeTurn(std::function<bool()> isReady = {});
    /// The same, but it waits only for the screen that is open now, and not for one that follows it.
    Routine TakeTurnAfterOpenScreen();
    /// Marks the tutorial active and locks the camera.
    void Begin() const;
    /// The next tutorial may start inside this call.
    void Complete() const;

    TutorialModule* _tutorialModule = nullptr;
    /// HUD canvases to lift, and HUD objects to clear away.
    TutorialView::Canvases _showCanvas;
    TutorialView::Nodes _hideComponents;

private:
    void Start() override;

    GameStateModule* _gameStateModule = nullptr;
    Handle<TutorialView> _tutorialView;
    Handle<GeneratorsView> _generatorsView;
};

template <class TModule>
class TutorialControllerOf : public TutorialController {
protected:
    const auto& Settings() const { return dynamic_cast<TModule&>(*_tutorialModule).Settings(); }
};

}
