/*
 * Creates counting controllers and carries them from a count to completion. A fresh controller
 * gets its target from the equation, a restored one from the saved values. New progress goes
 * through SetProgress, which stores it, raises OnProgress and then lets Check decide on
 * completion.
 */
#include "framework/core/rules/conditions/CountingCondition.h"

#include "engine/localization/Localization.h"

namespace com::Ostavel::HalcyraFramework {

bool CountingConditionController::Check() {
    // Written as a negated `<=` so that a NaN target or count does not complete.
    if (_completed || LacksPart() || !(_completeValue <= _progress))
        return _completed;
    const auto self = KeepAlive();
    // Set before the raise, so a listener that calls Check again gets true at once and causes no
    // second OnComplete.
    _completed = true;
    RaiseComplete();
    // A listener may have reset it.
    return _completed;
}

void CountingConditionController::Reset() {
    _completed = false;
    _completeValue = _neededEquation->Calc({});
    _progress = 0;
}

std::string CountingConditionController::Description() const {
    return DescriptionKey().empty() ? std::string() : Localization::Translate(DescriptionKey(), _completeValue);
}

bool CountingConditionController::OnStart() {
    if (ReachedBeforeStart() != EReachedBeforeStart::Silent)
        return ConditionController::OnStart();
    if (!_completed)
        Attach();
    return _completed;
}

void CountingConditionController::SetProgress(double progress) {
    const auto self = KeepAlive();
    _progress = progress;
    RaiseProgress();
    Check();
}

void CountingConditionController::Reach(double value) {
    if (value > _progress)
        SetProgress(value);
}

std::shared_ptr<IConditionController> CountingCondition::GetController() const {
    const auto controller = CreateController();
    controller->_neededEquation = _neededEquation;
    controller->Reset();
    // Has to follow Reset, which puts the count back to 0.
    controller->_progress = controller->InitialProgress();
    return controller;
}

std::shared_ptr<IConditionController> CountingCondition::GetController(double completeValue, double progress) const {
    const auto controller = CreateController();
    controller->_neededEquation = _neededEquation;
    controller->_completeValue = completeValue;
    controller->_progress = progress;
    // With Announced, even a restored 5 of 5 begins as not completed, which leaves the raise to a
    // later Check.
    controller->_completed =
        controller->ReachedBeforeStart() != EReachedBeforeStart::Announced && completeValue <= progress;
    controller->OnRestored();
    return controller;
}

}
