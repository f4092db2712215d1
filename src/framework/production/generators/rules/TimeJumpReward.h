#pragma once

#include "framework/core/rules/IReward.h"
#include "framework/production/generators/rules/GeneratorsRule.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

/// The income of some seconds, at once.
class TimeJumpReward final : public GeneratorsRule<IReward> {
public:
    static void Describe(Type<TimeJumpReward>& type);

    std::shared_ptr<IRewardController> GetController() const override;

    int GetTime() const { return _time; }
    /// What a take would pay now.
    double GetReward() const;

private:
    int _time = 0;
};

/// Whoever takes it saves the economy.
class TimeJumpRewardController final : public RewardControllerOf<TimeJumpReward> {
public:
    using RewardControllerOf::RewardControllerOf;

    /// What the last take paid.
    double RewardValue() const { return _rewardValue; }

private:
    void Give(float multiplier) override;

    double _rewardValue = 0;
};

}
