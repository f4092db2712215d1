#pragma once

#include "framework/core/rules/IEquation.h"
#include "framework/core/rules/conditions/ConditionController.h"

namespace com::Ostavel::HalcyraFramework {

/// How a counting condition treats a target that is reached before it starts.
enum class EReachedBeforeStart {
    /// Start raises OnComplete.
    Announced,
    /// The same, but a controller that was restored as complete does not raise it a second time.
    AnnouncedOnce,
    /// Start raises nothing. It is true only for a controller that is complete already, which then watches nothing.
    Silent,
};

/// A running count towards a target. It completes once, and goes on counting until it is stopped.
class CountingConditionController : public ConditionController {
public:
    double Progress() final { return _progress; }
    double CompleteValue() const final { return _completeValue; }
    bool Check() final;
    void Reset() final;
    /// The DescriptionKey's text, with the target as {0}.
    std::string Description() const override;

protected:
    /// Where a new controller's count begins.
    virtual double InitialProgress() { return 0; }
    /// Runs once a controller has been given its saved values.
    virtual void OnRestored() {}
    virtual EReachedBeforeStart ReachedBeforeStart() const { return EReachedBeforeStart::Announced; }
    bool OnStart() override;

    /// Counts one for each raise of an event.
    template <class... Args>
    void Count(Event<Args...>& source) {
        Watch(source, [this] { Add(1); });
    }

    // Each of these raises OnProgress and then checks.
    void Add(double amount) { SetProgress(_progress + amount); }
    void SetProgress(double progress);
    /// For progress that is the highest value seen; anything lower does nothing.
    void Reach(double value);

    /// As Reach, but raises nothing: for what was reached while nobody watched.
    void CatchUp(double value) { _progress = std::max(_progress, value); }

private:
    friend class CountingCondition;

    std::shared_ptr<IEquation> _neededEquation;
    double _completeValue = 0;
    double _progress = 0;
    bool _completed = false;
};

/// A condition that counts towards the value of an equation, and whose progress can be saved and restored.
class CountingCondition : public ICondition {
public:
    std::shared_ptr<IConditionController> GetController() const final;
    std::shared_ptr<IConditionController> GetController(double completeValue, double progress) const final;

    const std::shared_ptr<IEquation>& NeededEquation() const { return _neededEquation; }

protected:
    virtual std::shared_ptr<CountingConditionController> CreateController() const = 0;

    /// The target. Each condition lists it under a name of its own.
    std::shared_ptr<IEquation> _neededEquation;
};

template <class TCondition>
using CountingControllerOf = ConditionControllerOf<TCondition, CountingConditionController>;

}
