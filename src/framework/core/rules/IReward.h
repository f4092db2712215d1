#pragma once

#include "framework/core/rules/Rule.h"
#include "framework/core/rules/RuleController.h"

namespace com::Ostavel::HalcyraFramework {

/// One use of a reward. After a take it can tell what was given.
class IRewardController : public RuleController {
public:
    void Take(float multiplier = 1) {
        const auto self = KeepAlive();
        Give(multiplier);
    }

protected:
    virtual void Give(float multiplier) = 0;
};

/// Something given to the player.
class IReward : public Rule {
public:
    virtual std::shared_ptr<IRewardController> GetController() const = 0;
};

/// Gives a controller typed access to its reward, and keeps that alive.
template <class TReward>
class RewardControllerOf : public IRewardController {
public:
    explicit RewardControllerOf(const TReward& reward) : _reward(Share(reward)) {}

    const TReward& Reward() const { return *_reward; }

private:
    std::shared_ptr<const TReward> _reward;
};

using RewardConfig = ConfigHolder<IReward>;

}
