/*
 * Runs a condition set in content and opens a gate once it completes. Watch starts the condition
 * and tells the subclass whether there is anything to wait for; if so, the subclass stays shut
 * until Open.
 */
#include "game/shell/conditions/ConditionGate.h"

#include "framework/core/modules/When.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {

void ConditionGate::Describe(Type<ConditionGate>& type) {
    type.Extends<Behaviour>().Field("enableCondition", &ConditionGate::_enableCondition);
}

bool ConditionGate::Watch() {
    DropController();
    if (!_enableCondition)
        return false;
    _conditionController = _enableCondition->GetController();
    // True means complete already, so nothing is left to wait for.
    if (_conditionController->Start()) {
        DropController();
        return false;
    }
    _conditionController->OnComplete.SubscribeOnce(this, [this] {
        // Dropped before Open, so the finished controller is not kept.
        DropController();
        Open();
    });
    return true;
}

void ConditionGate::DropController() {
    if (const auto controller = std::exchange(_conditionController, nullptr))
        controller->Dispose();
}

void ActiveCondition::Describe(Type<ActiveCondition>& type) {
    type.Extends<ConditionGate>().Field("autoInit", &ActiveCondition::_autoInit);
}

void ActiveCondition::Init() {
    if (Watch())
        SetActive(false);
}

void ActiveCondition::Start() {
    if (_autoInit)
        Init();
}

// Shut first, so the button cannot be used while modules load; only then does the condition start.
void EnableButtonCondition::Start() {
    EnableButton(false);
    WhenModulesLoaded(this, [this] { EnableButton(!Watch()); });
}

void EnableButtonCondition::EnableButton(bool enabled) {
    Handle<Button>(GetNode().Get<Button>())->SetEnabled(enabled);
}

}
