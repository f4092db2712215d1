/*
 * Combines inner controllers into one count of those that are complete. Each part remembers
 * whether it is counted, and Progress adds up these flags instead of asking the parts again.
 * Events from the parts change the flags, and a change is passed on as progress or completion.
 */
#include "framework/core/rules/conditions/MultipleConditions.h"

namespace com::Ostavel::HalcyraFramework {

void MultipleConditions::Describe(Type<MultipleConditions>& type) {
    type.Field("conditions", &MultipleConditions::_conditions)
        .Field("conditionsRequired", &MultipleConditions::_conditionsRequired);
}

std::shared_ptr<IConditionController> MultipleConditions::GetController() const {
    return std::make_shared<MultipleConditionsController>(*this);
}

MultipleConditionsController::MultipleConditionsController(const MultipleConditions& condition)
    : ConditionControllerOf(condition) {
    for (const auto& inner : condition.Conditions())
        _parts.push_back({inner->GetController()});
}

double MultipleConditionsController::Progress() {
    return static_cast<double>(std::ranges::count_if(_parts, &Part::isCounted));
}

void MultipleConditionsController::Reset() {
    _isResetting = true;
    for (Part& part : _parts) {
        part.controller->Reset();
        part.isCounted = part.controller->Check();
    }
    _isResetting = false;
}

void MultipleConditionsController::Dispose() {
    ConditionController::Dispose();
    for (const Part& part : _parts)
        part.controller->Dispose();
}

void MultipleConditionsController::Attach() {
    for (Part& part : _parts) {
        // Started before it is watched, so what the part raises during Start does not reach the
        // handlers; its result goes straight into the flag.
        part.isCounted = part.controller->Start();
        // The captured reference stays valid because _parts grows in the constructor alone.
        Watch(part.controller->OnComplete, [this, &part] { Part_OnComplete(part); });
        Watch(part.controller->OnProgress, [this, &part] { Part_OnProgress(part); });
    }
}

void MultipleConditionsController::Part_OnComplete(Part& part) {
    // A part that is already counted stops here. With 2 of 3 required, the first part raises
    // progress only, the second also completion.
    if (_isResetting || std::exchange(part.isCounted, true))
        return;
    RaiseProgress();
    if (Check())
        RaiseComplete();
}

void MultipleConditionsController::Part_OnProgress(Part& part) {
    // This Check may make the part raise OnComplete, which is ignored because isCounted is still
    // true.
    if (_isResetting || !part.isCounted || part.controller->Check())
        return;
    part.isCounted = false;
    RaiseProgress();
}

}
