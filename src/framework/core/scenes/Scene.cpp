/*
 * Describes a scene asset's fields and looks up its modules manager by name, keeping the pointer
 * for later calls.
 */
#include "framework/core/scenes/Scene.h"

#include "framework/core/modules/ModulesManager.h"

namespace com::Ostavel::HalcyraFramework {

void Scene::Describe(Type<Scene>& type) {
    type.Field("template", &Scene::_template)
        .Field("changeSceneView", &Scene::_changeSceneView)
        .Field("loadingScene", &Scene::_loadingScene);
}

ModulesManager* Scene::GetModulesManager() const {
    if (!_modulesManager)
        _modulesManager = &Resources::Get<ModulesManager>(Key() + "Modules");
    return _modulesManager;
}

}
