#pragma once

#include "framework/core/rules/Rule.h"
#include "framework/core/rules/RuleController.h"
#include "framework/core/rules/Variables.h"

namespace com::Ostavel::HalcyraFramework {

/// One use of an action.
class IActionController : public RuleController {
public:
    /// False, with nothing changed, when it cannot act yet. What `args` mean is up to each action.
    virtual bool Execute(Variables args) = 0;
};

/// Something done to the game's state.
class IAction : public Rule {
public:
    virtual std::shared_ptr<IActionController> GetController() const = 0;
};

/// Gives a controller typed access to its action, and keeps that alive.
template <class TAction>
class ActionControllerOf : public IActionController {
public:
    explicit ActionControllerOf(const TAction& action) : _action(Share(action)) {}

    const TAction& Action() const { return *_action; }

private:
    std::shared_ptr<const TAction> _action;
};

using ActionConfig = ConfigHolder<IAction>;

}
