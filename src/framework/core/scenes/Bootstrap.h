#pragma once

#include "engine/scene/Behaviour.h"

namespace com::Ostavel::HalcyraFramework {

class ModulesManager;
class Scene;

/// The object of the first scene that starts the game, once per process.
class Bootstrap final : public Behaviour {
public:
    static void Describe(Type<Bootstrap>& type);

private:
    void Start() override;

    static inline bool _boot = true;

    /// Whether this scene covers the start scene while that loads, or is the start scene itself.
    bool _isALoadingScene = false;
    /// A loading scene's own manager, which loads before the start scene's.
    ModulesManager* _modulesManager = nullptr;
    Scene* _startScene = nullptr;
};

}
