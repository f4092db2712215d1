#pragma once

#include "framework/core/rules/Rule.h"
#include "framework/core/rules/RuleController.h"

namespace com::Ostavel::HalcyraFramework {

/// One use of a condition. Subscribe, then Start, and take a true result as completion: OnComplete need not be
/// raised for what Start reports.
class IConditionController : public RuleController {
public:
    // How far along it is. A yes-or-no condition runs from 0 to 1. Reading may notice a change and announce it.
    virtual double Progress() = 0;
    virtual double CompleteValue() const = 0;
    virtual bool Check() = 0;
    /// For the player; empty when the condition has no text.
    virtual std::string Description() const { return {}; }

    /// Attaches to its sources, and tells whether it is complete already.
    virtual bool Start() = 0;
    /// Detaches, and keeps its subscribers for a later Start.
    virtual void Stop() = 0;
    /// Counts from 0 again, where the condition counts.
    virtual void Reset() = 0;
    /// Detaches and drops its subscribers. It may be called twice or from a listener, and the values stay readable.
    virtual void Dispose() = 0;

    /// Also raised when a complete condition stops being complete. It comes before OnComplete.
    Event<IConditionController&> OnProgress;
    Event<IConditionController&> OnComplete;
};

/// Something the player must reach: a level, an amount, a count of actions, a date.
class ICondition : public Rule {
public:
    virtual std::shared_ptr<IConditionController> GetController() const = 0;
    /// Goes on from saved values. Throws NotImplementedError unless the condition counts.
    virtual std::shared_ptr<IConditionController> GetController([[maybe_unused]] double completeValue,
                                                                [[maybe_unused]] double progress) const {
        throw NotImplementedError("This condition does not use progress");
    }
};

using ConditionConfig = ConfigHolder<ICondition>;

}
