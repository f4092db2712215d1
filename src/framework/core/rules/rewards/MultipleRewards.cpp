/*
 * Passes a take on to one controller per non-null reward, in list order, and keeps those
 * controllers readable until the next take rebuilds them.
 */
#include "framework/core/rules/rewards/MultipleRewards.h"

namespace com::Ostavel::HalcyraFramework {

void MultipleRewards::Describe(Type<MultipleRewards>& type) {
    type.Field("rewards", &MultipleRewards::_rewards);
}

std::shared_ptr<IRewardController> MultipleRewards::GetController() const {
    return std::make_shared<MultipleRewardsController>(*this);
}

const MultipleRewardsController::Controllers& MultipleRewardsController::RewardControllers() {
    if (_rewardControllers.empty()) {
        for (const auto& reward : Reward().Rewards()) {
            if (reward)
                _rewardControllers.push_back(reward->GetController());
        }
    }
    return _rewardControllers;
}

void MultipleRewardsController::Give(float multiplier) {
    _rewardControllers.clear();
    // Walks a copy, because a Take that leads back to this controller would clear the member list
    // under the loop.
    for (const auto& controller : Controllers(RewardControllers()))
        controller->Take(multiplier);
}

}
