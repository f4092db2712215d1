/*
 * Connects two counting conditions to the events that screens raise. Each condition creates its
 * controller, and the controller's Attach names the event to count. RegisterVideoConditions makes
 * both conditions known by type.
 */
#include "game/state/videos/VideoConditions.h"

#include "game/state/videos/RewardEvents.h"

namespace com::Ostavel::Mirefold {

void WatchVideoCondition::Describe(Type<WatchVideoCondition>& type) {
    type.Field("adsNeededEquation", &WatchVideoCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> WatchVideoCondition::CreateController() const {
    return std::make_shared<WatchVideoConditionController>();
}

bool WatchVideoConditionController::OnStart() {
    // Unlike the others, it counts on even when it was restored as complete.
    const bool completed = CountingConditionController::OnStart();
    if (completed)
        Attach();
    // The result is passed on unchanged, so the caller still learns that the condition was already
    // complete.
    return completed;
}

void WatchVideoConditionController::Attach() {
    Count(RewardEvents::OnWatchVideoReward);
}

void SpinWheelCondition::Describe(Type<SpinWheelCondition>& type) {
    type.Field("spinsNeededEquation", &SpinWheelCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> SpinWheelCondition::CreateController() const {
    return std::make_shared<SpinWheelConditionController>();
}

void SpinWheelConditionController::Attach() {
    // This is raised as the wheel starts to spin, so a spin counts before the wheel has stopped.
    Count(RewardEvents::OnSpinWheelTakeReward);
}

void RegisterVideoConditions() {
    // Registered under a name written out by hand that differs from the class name, so renaming
    // the class leaves it as it is.
    RuleTypes::Register<WatchVideoCondition>("com.Ostavel.Mirefold.WatchVideoConditionConfig");
    Types::Register<SpinWheelCondition>();
}

}
