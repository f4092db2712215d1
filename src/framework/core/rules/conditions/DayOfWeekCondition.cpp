/*
 * Compares today's weekday with the authored one, and checks again each time the midnight timer
 * ends. Attach sets up the watch before it starts the timer, and the timer is started anew after
 * each end to cover the following day.
 */
#include "framework/core/rules/conditions/DayOfWeekCondition.h"

#include "engine/core/Time.h"

namespace com::Ostavel::HalcyraFramework {

void DayOfWeekCondition::Describe(Type<DayOfWeekCondition>& type) {
    type.Field("dayOfWeek", &DayOfWeekCondition::_dayOfWeek).Field("useUtc", &DayOfWeekCondition::_useUtc);
}

std::shared_ptr<IConditionController> DayOfWeekCondition::GetController() const {
    return std::make_shared<DayOfWeekConditionController>(*this);
}

bool DayOfWeekCondition::IsToday() const {
    return DateTime::FromUnixTime(_useUtc ? Time::Utc() : Time::Local()).DayOfWeek() == _dayOfWeek;
}

void DayOfWeekConditionController::Stop() {
    ConditionController::Stop();
    // The timer is the controller's own, so the base Stop is followed by stopping it here.
    _midnight.Stop();
}

void DayOfWeekConditionController::Attach() {
    Watch(_midnight.OnTimeEnd, [this] {
        // Before the check, whose listeners may stop the controller for good.
        _midnight.Start();
        Check();
    });
    _midnight.Start();
}

}
