/*
 * Carries a tutorial from scene load to completion for the scripts that derive from it. Start runs
 * the script, the script waits for its turn, the wait ends in Begin, and Complete hands the screen
 * back. The view's in-use flag works as a lock between tutorials: both waiting routines test it,
 * Begin sets it and Complete clears it.
 */
#include "game/tutorials/lessons/TutorialController.h"

#include "engine/ui/Canvas.h"
#include "framework/core/modules/When.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/state/player/GameStateManager.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "kit/screens/UntilHidden.h"
#include "kit/screens/ViewManager.h"

namespace com::Ostavel::Mirefold {

void TutorialController::Describe(Type<TutorialController>& type) {
    type.Extends<Behaviour>()
        .Field("tutorialModule", &TutorialController::_tutorialModule)
        .Field("gameStateModule", &TutorialController::_gameStateModule)
        .FromScene("tutorialView", &TutorialController::_tutorialView)
        .FromScene("generatorsView", &TutorialController::_generatorsView)
        .Field("showCanvas", &TutorialController::_showCanvas)
        .Field("hideComponents", &TutorialController::_hideComponents);
}

GeneratorsView& TutorialController::Tower() const {
    return *_generatorsView;
}

void TutorialController::Register(Step step, bool save) const {
    _gameStateModule->GetFtueStateController().RegisterFirstTimeFlowStep(step, save);
}

void TutorialController::LockCamera(bool locked) const {
    View().GetDraggableCamera().SetMovementLocked(locked);
}

Routine TutorialController::TakeTurn(std::function<bool()> isReady) {
    // A popup leaves the stack as it starts to close, and unlocks the camera only when it has closed.
    constexpr double closingTime = 0.4;
    // Capturing by reference holds across the waits because isReady is taken by value and so lives
    // in the coroutine frame. An empty isReady counts as ready.
    const auto isFree = [&] {
        return ViewManager::CurrentScreens().empty() && !View().IsInUse() && (!isReady || isReady());
    };
    // If one popup goes and another opens 0.3 seconds later, the test at 0.4 fails and the wait
    // starts over.
    do {
        co_await Until(isFree);
        co_await Seconds(closingTime);
    } while (!isFree());
    Begin();
}

Routine TutorialController::TakeTurnAfterOpenScreen() {
    do {
        co_await Until([this] { return !View().IsInUse(); });
        // front() needs a list that is not empty. Another tutorial may claim the view during this
        // wait, hence the outer loop.
        if (!ViewManager::CurrentScreens().empty())
            co_await UntilHidden(ViewManager::CurrentScreens().front());
    } while (View().IsInUse());
    Begin();
}

void TutorialController::Begin() const {
    View().SetInUse(true);
    GameStateManager::SetIsTutorialActive(true);
    LockCamera(true);
}

// Both flags are cleared before the module completes, since a tutorial that begins inside that
// call sets them again and a later clearing would undo it. The camera lock is left to the caller.
void TutorialController::Complete() const {
    View().SetInUse(false);
    GameStateManager::SetIsTutorialActive(false);
    _tutorialModule->Complete();
}

void TutorialController::Start() {
    WhenModulesLoaded(this, [this] {
        LockFeature(_tutorialModule->IsCompleted());
        WhenInitialized(this, _tutorialModule, [this] { Routines::Run(this, Script()); });
    });
}

}
