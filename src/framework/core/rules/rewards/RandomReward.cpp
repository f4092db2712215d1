/*
 * Makes a weighted pick among the entries on each take, passes the take to the picked entry's
 * controller and remembers both for later reading.
 */
#include "framework/core/rules/rewards/RandomReward.h"

namespace com::Ostavel::HalcyraFramework {

void RandomRewardChances::Describe(Type<RandomRewardChances>& type) {
    type.Field("rewardConfig", &RandomRewardChances::_reward)
        .Field("chances", &RandomRewardChances::_chances)
        .Field("cacheController", &RandomRewardChances::_cacheController);
}

std::shared_ptr<IRewardController> RandomRewardChances::RewardController() const {
    // Without caching, each call replaces _controller; holders of the earlier one keep it alive
    // through their own shared pointer.
    if (_reward && !(_cacheController && _controller))
        _controller = _reward->GetController();
    return _controller;
}

void RandomReward::Describe(Type<RandomReward>& type) {
    type.Field("rewardsChances", &RandomReward::_rewardsChances);
}

void RandomReward::OnBuilt() {
    for (int index = 0; RandomRewardChances & entry : _rewardsChances)
        entry.Setup(index++);
}

std::shared_ptr<IRewardController> RandomReward::GetController() const {
    return std::make_shared<RandomRewardController>(*this);
}

void RandomRewardController::Give(float multiplier) {
    // With weights 1 and 3, a draw from 3 up to 4 picks the first entry and a lower one the
    // second.
    _pickedReward = RandomHelper::PickWithChances(Reward().RewardsChances());
    _pickedController = _pickedReward ? _pickedReward->RewardController() : nullptr;
    if (_pickedController)
        _pickedController->Take(multiplier);
}

}
