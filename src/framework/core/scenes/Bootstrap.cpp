/*
 * Starts the game either behind a loading scene, whose own modules must finish before the start
 * scene is activated, or directly in the start scene, where just the modules remain to load.
 */
#include "framework/core/scenes/Bootstrap.h"

#include "framework/core/modules/ModulesManager.h"
#include "framework/core/scenes/ScenesManager.h"

namespace com::Ostavel::HalcyraFramework {

void Bootstrap::Describe(Type<Bootstrap>& type) {
    type.Extends<Behaviour>()
        .Field("isALoadingScene", &Bootstrap::_isALoadingScene)
        .Optional("modulesManager", &Bootstrap::_modulesManager)
        .Field("startScene", &Bootstrap::_startScene);
}

void Bootstrap::Start() {
    using enum ScenesManager::EState;
    // The flag is static, so a Bootstrap that starts again after a scene change returns here.
    if (!std::exchange(_boot, false))
        return;

    if (_isALoadingScene) {
        if (!_modulesManager)
            throw DataError("a first scene that is a loading scene needs a modulesManager");
        _modulesManager->OnLoadComplete.SubscribeOnce(this,
                                                      [this] { ScenesManager::ActivateScene(true, _modulesManager); });
        _modulesManager->Load();
        ScenesManager::LoadFirstScene(_startScene);
        return;
    }
    ScenesManager::SetCurrentScene(_startScene);
    ScenesManager::SetCurrentState(LoadingModules);
    ModulesManager& manager = *_startScene->GetModulesManager();
    // No scene has to be unloaded on this path, so completion leads straight to Active.
    manager.OnLoadComplete.SubscribeOnce(this, [] { ScenesManager::SetCurrentState(Active); });
    manager.Load();
}

}
