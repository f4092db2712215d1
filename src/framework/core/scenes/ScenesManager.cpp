/*
 * Runs a scene change as a chain of steps over shared static state. ChangeScene starts an additive
 * load, DoActivateScene waits for it and makes the scene active, the modules load, and
 * DoUnloadScene removes the scene left behind and sets Active. ChangeScene does nothing in other
 * states, so the chain must reach its end before another change can begin.
 */
#include "framework/core/scenes/ScenesManager.h"

#include "framework/core/modules/ModulesManager.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "platform/device/CrashReport.h"

namespace com::Ostavel::HalcyraFramework {

void ScenesManager::ChangeScene(Scene* scene) {
    if (!IsActive() || std::exchange(_isChanging, true))
        return;
    // An exception that got past this line would leave _isChanging set, and later changes would be
    // ignored.
    Diagnostics::Guarded([scene] { OnBeforeSceneChange.Raise(scene); });
    SetCurrentState(EState::LoadingScene);
    _isChanging = false;

    if (scene->ChangeSceneMode() == EChangeSceneView::LoadingScene) {
        Scenes::LoadReplacing(std::string(scene->LoadingScene().Name()));
        // Has to come before BeginLoading, which makes _currentScene the new scene.
        LeaveModules(*_currentScene->GetModulesManager(), *scene);
    }
    BeginLoading(scene);
    Routines::OnNextFrame(nullptr, [] { ActivateScene(true, nullptr); });
}

void ScenesManager::UnloadScene(Node& scene) {
    Routines::Run(nullptr, DoUnloadScene(&scene));
}

void ScenesManager::LoadFirstScene(Scene* scene) {
    SetCurrentState(EState::LoadingScene);
    BeginLoading(scene);
}

void ScenesManager::ActivateScene(bool unloadPreviousScene, ModulesManager* previousModulesManager) {
    Routines::Run(nullptr, DoActivateScene(unloadPreviousScene, previousModulesManager));
}

void ScenesManager::SetCurrentScene(Scene* scene) {
    _currentScene = scene;
    CrashReport::SetMetadata("active_scene", scene->Key());
}

void ScenesManager::SetCurrentState(EState state) {
    // Setting the same state again raises nothing, as when LoadFirstScene sets the initial
    // LoadingScene.
    if (std::exchange(_state, state) != state)
        OnStateChange.Raise();
}

void ScenesManager::BeginLoading(Scene* scene) {
    _loadOperation = Scenes::LoadAdditive(std::string(scene->Template().Name()));
    SetCurrentScene(scene);
    _progressCoroutine = Routines::Every(nullptr, 0, [] { OnLoadSceneProgress.Raise(Progress()); });
}

void ScenesManager::LeaveModules(ModulesManager& previous, const Scene& next) {
    // What the modules save as they stop lands as one change.
    SaveTransaction leaving;
    previous.Unload(*next.GetModulesManager());
    previous.Release();
}

Routine ScenesManager::DoActivateScene(bool unloadPreviousScene, ModulesManager* previousModulesManager) {
    co_await Until([] { return _loadOperation->IsDone(); });
    if (previousModulesManager)
        LeaveModules(*previousModulesManager, *_currentScene);

    // Taken before SetActive, after which Active would name the new scene.
    const Handle<Node> previousScene = unloadPreviousScene ? &Scenes::Active() : nullptr;
    // Stops first, because Progress returns 0 once the operation is cleared and listeners would
    // see it fall back.
    _progressCoroutine.Kill();
    Scenes::SetActive(*std::exchange(_loadOperation, nullptr)->Scene());

    ModulesManager& manager = *_currentScene->GetModulesManager();
    manager.OnLoadComplete.SubscribeOnce(&manager,
                                         [previousScene] { Routines::Run(nullptr, DoUnloadScene(previousScene)); });
    OnSceneChange.Raise();
    SetCurrentState(EState::LoadingModules);
    manager.Load();
}

Routine ScenesManager::DoUnloadScene(Handle<Node> scene) {
    if (scene)
        Scenes::Unload(*scene);
    // Holds back Active until the handle reads null, so ChangeScene stays blocked while the old
    // scene remains.
    while (scene)
        co_await NextFrame();
    SetCurrentState(EState::Active);
}

}
