/*
 * Counts finished tap events toward a goal, either one per play or by the taps made in it. Each of
 * the two condition types builds one of two controllers, depending on whether it counts all events
 * or one named event. The controllers share one subscription to the end of a round, and differ in
 * what CountOf returns and in their text key.
 */
#include "framework/production/tap_events/TapEventConditions.h"

#include "engine/localization/Localization.h"

namespace com::Ostavel::HalcyraFramework::inline TapEvents {

void TapEventCondition::Describe(Type<TapEventCondition>& type) {
    type.Optional("tapEvent", &TapEventCondition::_tapEvent).Field("tapEventIndex", &TapEventCondition::_tapEventIndex);
}

// The index matters only by its sign: 0 and 2 both mean that just the named tapEvent counts.
// Description relies on this check when it asks that event for its name.
void TapEventCondition::OnBuilt() {
    if (!IsForAllEvents() && !_tapEvent)
        throw DataError("a tapEventIndex needs a tapEvent");
}

void TapEventPlayCondition::Describe(Type<TapEventPlayCondition>& type) {
    type.Extends<TapEventCondition>().Field("playsNeededEquation", &TapEventPlayCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> TapEventPlayCondition::CreateController() const {
    if (IsForAllEvents())
        return std::make_shared<AllTapEventsPlayConditionController>(*this);
    return std::make_shared<TapEventPlayConditionController>(*this);
}

void TapEventTapsCondition::Describe(Type<TapEventTapsCondition>& type) {
    type.Extends<TapEventCondition>().Field("tapsNeededEquation", &TapEventTapsCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> TapEventTapsCondition::CreateController() const {
    if (IsForAllEvents())
        return std::make_shared<AllTapEventsTapsConditionController>(*this);
    return std::make_shared<TapEventsTapsConditionController>(*this);
}

std::string TapEventConditionController::Description() const {
    if (Condition().IsForAllEvents())
        return CountingConditionController::Description();
    return Localization::Translate(DescriptionKey(), CompleteValue(), Condition().GetTapEvent()->Name());
}

void TapEventConditionController::Attach() {
    // OnEventEnd is static, so every round that ends arrives here, and the model's address decides
    // whether it counts.
    Watch(TapEvent::OnEventEnd, [this](const TapEvent& ended) {
        if (Condition().IsForAllEvents() || &ended.Model() == Condition().GetTapEvent())
            Add(CountOf(ended));
    });
}

}
