#pragma once

#include "framework/core/rules/conditions/ConditionController.h"
#include "framework/core/time/CalendarTimers.h"

namespace com::Ostavel::HalcyraFramework {

/// Complete on one day of the week, by the device's clock. It wakes only at UTC midnight, so author it with `useUtc`.
class DayOfWeekCondition final : public ICondition {
public:
    static void Describe(Type<DayOfWeekCondition>& type);

    std::shared_ptr<IConditionController> GetController() const override;
    using ICondition::GetController;

    bool IsToday() const;

private:
    EDayOfWeek _dayOfWeek = EDayOfWeek::Sunday;
    bool _useUtc = false;
};

class DayOfWeekConditionController final : public YesNoControllerOf<DayOfWeekCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    bool Check() override { return Settle(Condition().IsToday()); }
    void Stop() override;

private:
    void Attach() override;

    DailyTimer _midnight;
};

}
