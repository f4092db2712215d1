/*
 * Declares two conditions that are met by counting, one for video rewards and one for wheel spins.
 * Each is a pair: the condition holds the authored target and creates a controller, which does the
 * counting for one use of it. The factories and hooks are private because they are called through
 * the base classes.
 */
#pragma once

#include "framework/core/rules/conditions/CountingCondition.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

/// A number of video rewards are taken, on any screen.
class WatchVideoCondition final : public CountingCondition {
public:
    static void Describe(Type<WatchVideoCondition>& type);

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;
};

class WatchVideoConditionController final : public CountingConditionController {
private:
    EReachedBeforeStart ReachedBeforeStart() const override { return EReachedBeforeStart::Silent; }
    // Overridden to keep counting after a restore as complete; the spin wheel's controller keeps
    // the inherited start.
    bool OnStart() override;
    void Attach() override;
};

/// The wheel is spun a number of times.
class SpinWheelCondition final : public CountingCondition {
public:
    static void Describe(Type<SpinWheelCondition>& type);

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;
};

class SpinWheelConditionController final : public CountingConditionController {
public:
    std::string_view DescriptionKey() const override { return "Condition_SpinWheel_Description"; }

private:
    EReachedBeforeStart ReachedBeforeStart() const override { return EReachedBeforeStart::Silent; }
    void Attach() override;
};

void RegisterVideoConditions();

}
