#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/core/rules/ICondition.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

/// Keeps something shut until its authored condition is complete.
class ConditionGate : public Behaviour {
public:
    static void Describe(Type<ConditionGate>& type);

protected:
    /// Starts the condition. False when it is complete already; otherwise Open is called when it is.
    bool Watch();
    virtual void Open() = 0;
    bool HasCondition() const { return _enableCondition != nullptr; }

private:
    void OnDestroy() override { DropController(); }
    void DropController();

    std::shared_ptr<ICondition> _enableCondition;
    std::shared_ptr<IConditionController> _conditionController;
};

/// Deactivates its node until the condition is complete. It does not wait for the modules, so leave `autoInit` on
/// only in templates that are made after loading.
class ActiveCondition : public ConditionGate {
public:
    static void Describe(Type<ActiveCondition>& type);

    void Init();

private:
    void Start() override;
    void Open() override { SetActive(true); }

    bool _autoInit = true;
};

/// Disables the button on its node until the modules have loaded and the condition is complete.
class EnableButtonCondition : public ConditionGate {
    void Start() override;
    void Open() override { EnableButton(true); }
    void EnableButton(bool enabled);
};

}
