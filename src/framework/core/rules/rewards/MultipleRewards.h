#pragma once

#include "framework/core/rules/IReward.h"

namespace com::Ostavel::HalcyraFramework {

/// Gives all of its rewards, in order.
class MultipleRewards final : public IReward {
public:
    static void Describe(Type<MultipleRewards>& type);

    explicit MultipleRewards(std::vector<std::shared_ptr<IReward>> rewards = {}) : _rewards(std::move(rewards)) {}

    std::shared_ptr<IRewardController> GetController() const override;

    /// A slot is null where a stored holder was empty.
    const std::vector<std::shared_ptr<IReward>>& Rewards() const { return _rewards; }
    /// The first reward of that kind, or null.
    template <class T>
    T* Get() const {
        for (const auto& reward : _rewards) {
            if (T* match = dynamic_cast<T*>(reward.get()))
                return match;
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<IReward>> _rewards;
};

class MultipleRewardsController final : public RewardControllerOf<MultipleRewards> {
public:
    using Controllers = std::vector<std::shared_ptr<IRewardController>>;
    using RewardControllerOf::RewardControllerOf;

    /// Those of the last take, or untaken ones before the first. Empty slots have none.
    const Controllers& RewardControllers();

private:
    void Give(float multiplier) override;

    Controllers _rewardControllers;
};

}
