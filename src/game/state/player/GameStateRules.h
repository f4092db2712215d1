#pragma once

#include "framework/core/rules/IReward.h"
#include "framework/core/rules/conditions/ConditionController.h"
#include "game/state/Framework.h"

/// \file
/// The conditions on the player's state, and the reward that removes the adverts.

namespace com::Ostavel::Mirefold {

class GameStateModule;

/// A condition on the player's state. One that is started after the state's init checks once and follows nothing.
class GameStateCondition : public ICondition {
public:
    static void Describe(Type<GameStateCondition>& type);

    /// Null when a stored rule named an unknown module.
    GameStateModule* GetGameStateModule() const { return _gameStateModule; }

private:
    friend struct IsAPayerConditionConfig;

    GameStateModule* _gameStateModule = nullptr;
};

/// The player has played at least a number of days.
class DaysPlayedCondition : public GameStateCondition {
public:
    static void Describe(Type<DaysPlayedCondition>& type);

    std::shared_ptr<IConditionController> GetController() const override;
    using ICondition::GetController;

    int Days() const { return _days; }
    virtual bool IsMetBy(std::int64_t daysPlayed) const { return daysPlayed >= _days; }
    virtual std::string_view DescriptionKey() const { return "Condition_DaysPlayed_Description"; }

private:
    int _days = 0;
};

/// The player has played exactly a number of days. A controller that has seen that stays complete.
class ExactDaysPlayedCondition final : public DaysPlayedCondition {
public:
    static void Describe(Type<ExactDaysPlayedCondition>& type) { type.Extends<DaysPlayedCondition>(); }

    bool IsMetBy(std::int64_t daysPlayed) const override { return daysPlayed == Days(); }
    std::string_view DescriptionKey() const override { return "Condition_ExactDaysPlayed_Description"; }
};

/// The player has, or has not, bought something.
class IsAPayerCondition final : public GameStateCondition {
public:
    static void Describe(Type<IsAPayerCondition>& type);

    std::shared_ptr<IConditionController> GetController() const override;
    using ICondition::GetController;

    bool IsAPayer() const { return _isAPayer; }

private:
    bool _isAPayer = true;
};

/// It has no flag: a stored payer condition always expects a payer.
struct IsAPayerConditionConfig {
    static void Describe(Type<IsAPayerConditionConfig>& type);

    IsAPayerConditionConfig() = default;
    explicit IsAPayerConditionConfig(const IsAPayerCondition& condition)
        : gameStateModule(condition.GetGameStateModule()) {}
    std::shared_ptr<IsAPayerCondition> Get() const;

    GameStateModule* gameStateModule = nullptr;
};

/// Removes the adverts for good.
class RemoveAdsReward final : public IReward {
public:
    static void Describe(Type<RemoveAdsReward>& type);

    std::shared_ptr<IRewardController> GetController() const override;

    GameStateModule* GetGameStateModule() const { return _gameStateModule; }

private:
    GameStateModule* _gameStateModule = nullptr;
};

class RemoveAdsRewardController final : public RewardControllerOf<RemoveAdsReward> {
public:
    using RewardControllerOf::RewardControllerOf;

private:
    void Give(float multiplier) override;
};

}
