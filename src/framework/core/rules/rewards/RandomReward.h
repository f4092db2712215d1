#pragma once

#include "framework/core/rules/IReward.h"
#include "framework/core/rules/rewards/RandomHelper.h"

namespace com::Ostavel::HalcyraFramework {

/// One weighted entry of a RandomReward.
class RandomRewardChances final : public IPickChances<std::shared_ptr<IRewardController>> {
public:
    static void Describe(Type<RandomRewardChances>& type);

    /// Null where a stored holder was empty.
    const std::shared_ptr<IReward>& Reward() const { return _reward; }
    float Chances() const override { return _chances; }
    /// The entry's position in its reward.
    int Index() const { return _index; }
    void Setup(int index) { _index = index; }

    /// With `cacheController` always the same one, so that what it gave can be read afterwards; otherwise a new one.
    std::shared_ptr<IRewardController> RewardController() const;
    std::shared_ptr<IRewardController> Pick() const override { return RewardController(); }

private:
    std::shared_ptr<IReward> _reward;
    float _chances = 0;
    bool _cacheController = false;
    int _index = 0;
    mutable std::shared_ptr<IRewardController> _controller;
};

/// Gives one of its entries, picked by weight.
class RandomReward final : public IReward {
public:
    static void Describe(Type<RandomReward>& type);
    void OnBuilt() override;

    std::shared_ptr<IRewardController> GetController() const override;

    const std::vector<RandomRewardChances>& RewardsChances() const { return _rewardsChances; }

private:
    std::vector<RandomRewardChances> _rewardsChances;
};

class RandomRewardController final : public RewardControllerOf<RandomReward> {
public:
    using RewardControllerOf::RewardControllerOf;

    /// The entry of the last take; null before the first.
    const RandomRewardChances* PickedReward() const { return _pickedReward; }
    /// What that entry gave, whether or not it caches its controller.
    const std::shared_ptr<IRewardController>& PickedController() const { return _pickedController; }

private:
    void Give(float multiplier) override;

    const RandomRewardChances* _pickedReward = nullptr;
    std::shared_ptr<IRewardController> _pickedController;
};

}
