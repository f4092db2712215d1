/*
 * Answers whether an authored scene is the current one by comparing pointers at the moment of
 * asking. The controller stores no state of its own, so each Check reads ScenesManager again.
 */
#pragma once

#include "framework/core/rules/conditions/ConditionController.h"
#include "framework/core/scenes/ScenesManager.h"

namespace com::Ostavel::HalcyraFramework {

/// Complete while a scene is the current one. It raises no events, and can only be authored.
class CurrentSceneCondition final : public ICondition {
public:
    static void Describe(Type<CurrentSceneCondition>& type) { type.Field("scene", &CurrentSceneCondition::_scene); }

    std::shared_ptr<IConditionController> GetController() const override;
    // The saved target and progress are ignored, since the answer depends on the current scene
    // alone.
    std::shared_ptr<IConditionController> GetController(double, double) const override { return GetController(); }
    ConfigRecord GetConfig() const override { throw NotImplementedError("The operation is not supported"); }

    Scene* GetScene() const { return _scene; }

private:
    Scene* _scene = nullptr;
};

class CurrentSceneConditionController final : public YesNoControllerOf<CurrentSceneCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    // With no scene authored this compares against null.
    bool Check() override { return ScenesManager::CurrentScene() == Condition().GetScene(); }
};

// Defined down here because make_shared needs the complete controller type.
inline std::shared_ptr<IConditionController> CurrentSceneCondition::GetController() const {
    return std::make_shared<CurrentSceneConditionController>(*this);
}

}
