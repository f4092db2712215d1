#pragma once

#include "framework/core/rules/ICondition.h"

namespace com::Ostavel::HalcyraFramework {

/// What all running conditions share: starting, stopping, disposing and telling their listeners.
class ConditionController : public IConditionController {
public:
    bool Start() final;
    void Stop() override { StopWatching(); }
    void Reset() override {}
    void Dispose() override;

    /// The term of the description, where there is one.
    virtual std::string_view DescriptionKey() const { return {}; }

protected:
    /// Watches the condition's sources.
    virtual void Attach() {}
    /// What Start does, for a condition that does more than attach and check.
    virtual bool OnStart();

    void RaiseProgress() { OnProgress.Raise(*this); }
    void RaiseComplete() { OnComplete.Raise(*this); }

private:
    bool _isDisposed = false;
};

/// A running condition that is either met or not. It supplies Check, and calls Announce or Settle on a change.
class YesNoConditionController : public ConditionController {
public:
    double Progress() override { return Check() ? 1 : 0; }
    double CompleteValue() const final { return 1; }

protected:
    /// Raises OnProgress, and then OnComplete if Check is true.
    void Announce();

    /// For a condition that remembers its answer: stores it, announces a change and returns it.
    bool Settle(bool completed);
    bool _completed = false;
};

/// Gives a controller typed access to its condition, and keeps that alive.
template <class TCondition, class Base = ConditionController>
class ConditionControllerOf : public Base {
public:
    explicit ConditionControllerOf(const TCondition& condition) : _condition(Share(condition)) {}

    const TCondition& Condition() const { return *_condition; }

private:
    std::shared_ptr<const TCondition> _condition;
};

template <class TCondition>
using YesNoControllerOf = ConditionControllerOf<TCondition, YesNoConditionController>;

}
