/*
 * Picks one of two rewards by whether a condition has completed; each controller watches the
 * condition for itself and reads the outcome at the moment of a take.
 */
#include "framework/core/rules/rewards/SelectiveReward.h"

namespace com::Ostavel::HalcyraFramework {

void SelectiveReward::Describe(Type<SelectiveReward>& type) {
    type.Field("selectCondition", &SelectiveReward::_selectCondition)
        .Field("completedReward", &SelectiveReward::_completedReward)
        .Field("uncompletedReward", &SelectiveReward::_uncompletedReward);
}

void SelectiveReward::OnBuilt() {
    // The controller dereferences all three without a check, so a gap has to fail here.
    if (!_selectCondition || !_completedReward || !_uncompletedReward)
        throw DataError("a selective reward needs its condition and both rewards");
}

std::shared_ptr<IRewardController> SelectiveReward::GetController() const {
    return std::make_shared<SelectiveRewardController>(*this);
}

SelectiveRewardController::SelectiveRewardController(const SelectiveReward& reward)
    : RewardControllerOf(reward), _condition(reward._selectCondition->GetController()) {
    // When Start returns true, OnRewardChange fires inside the constructor, before anyone can
    // subscribe.
    if (_condition->Start())
        SelectCompleted();
    else
        WatchOnce(_condition->OnComplete, [this] { SelectCompleted(); });
}

const std::shared_ptr<IReward>& SelectiveRewardController::SelectedReward() const {
    return _isCompleted ? Reward()._completedReward : Reward()._uncompletedReward;
}

void SelectiveRewardController::Give(float multiplier) {
    _selectedRewardController = SelectedReward()->GetController();
    _selectedRewardController->Take(multiplier);
}

void SelectiveRewardController::SelectCompleted() {
    // Set before the event, so that a listener calling SelectedReward already gets the completed
    // reward.
    _isCompleted = true;
    _condition->Dispose();
    OnRewardChange.Raise();
}

}
