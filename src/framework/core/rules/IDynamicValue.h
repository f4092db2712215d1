#pragma once

#include "framework/core/rules/Rule.h"
#include "framework/core/rules/RuleController.h"

namespace com::Ostavel::HalcyraFramework {

/// One use of a dynamic value. It follows its source from its creation.
class IDynamicValueController : public RuleController {
public:
    virtual double Value() const = 0;

    void Dispose() {
        StopWatching();
        OnValueChange.Clear();
    }

    /// Carries the change, not the new value.
    Event<double> OnValueChange;
};

/// A number that changes and can be watched.
class IDynamicValue : public Rule {
public:
    virtual std::shared_ptr<IDynamicValueController> GetController() const = 0;
};

using DynamicValueConfig = ConfigHolder<IDynamicValue>;

}
