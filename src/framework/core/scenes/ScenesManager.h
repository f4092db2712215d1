#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Scenes.h"
#include "framework/core/scenes/Scene.h"

namespace com::Ostavel::HalcyraFramework {

/// Switches scenes: loads the new one behind the loading scene, loads its modules, then takes the loading scene away.
/// The new scene's objects start before its modules load, so they wait with `WhenModulesLoaded`.
class ScenesManager {
public:
    enum class EState { LoadingScene, LoadingModules, Active };

    /// Names the target from the moment a change begins. Null before the first scene.
    static Scene* CurrentScene() { return _currentScene; }
    static EState State() { return _state; }
    static bool IsActive() { return _state == EState::Active; }
    /// Of the running scene load, from 0 to 1; 0 when none runs.
    static float Progress() { return _loadOperation ? _loadOperation->Progress() : 0; }

    /// Stops the modules at once, while the old scene's objects live to the end of the frame. Ignored during a change.
    static void ChangeScene(Scene* scene);
    static void ReloadScene() { ChangeScene(_currentScene); }
    static void UnloadScene(Node& scene);

    // For Bootstrap.
    static void LoadFirstScene(Scene* scene);
    static void ActivateScene(bool unloadPreviousScene, ModulesManager* previousModulesManager);
    static void SetCurrentScene(Scene* scene);
    static void SetCurrentState(EState state);

    static inline Event<Scene*> OnBeforeSceneChange;
    static inline Event<float> OnLoadSceneProgress;
    /// The new scene has become the active one, and its modules are about to load.
    static inline Event<> OnSceneChange;
    static inline Event<> OnStateChange;

private:
    static void BeginLoading(Scene* scene);
    static void LeaveModules(ModulesManager& previous, const Scene& next);
    static Routine DoActivateScene(bool unloadPreviousScene, ModulesManager* previousModulesManager);
    static Routine DoUnloadScene(Handle<Node> scene);

    static inline Scene* _currentScene = nullptr;
    static inline EState _state = EState::LoadingScene;
    static inline std::shared_ptr<const SceneLoad> _loadOperation;
    static inline RoutineHandle _progressCoroutine;
    /// Set from the first moment of a change, which is announced while the state is still `Active`.
    static inline bool _isChanging = false;
};

}
