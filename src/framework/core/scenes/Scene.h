#pragma once

#include "engine/scene/Prefab.h"

namespace com::Ostavel::HalcyraFramework {

class ModulesManager;

/// How a change to a scene is shown.
enum class EChangeSceneView {
    /// The scene that is left stays on screen, its modules running, until the new one has loaded.
    Custom,
    LoadingScene,
};

/// The asset that stands for a scene the game can change to.
class Scene final : public Asset {
public:
    static void Describe(Type<Scene>& type);

    const std::string& Key() const { return AssetName(); }
    const Prefab& Template() const { return _template; }
    EChangeSceneView ChangeSceneMode() const { return _changeSceneView; }
    const Prefab& LoadingScene() const { return _loadingScene; }

    /// The asset named after the key, as "GameSceneModules".
    ModulesManager* GetModulesManager() const;

private:
    Prefab _template;
    EChangeSceneView _changeSceneView = EChangeSceneView::LoadingScene;
    Prefab _loadingScene;
    mutable ModulesManager* _modulesManager = nullptr;
};

}
