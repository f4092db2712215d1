#pragma once

#include "framework/core/persistence/PersistenceSettings.h"
#include "framework/core/rules/IReward.h"
#include "framework/core/time/Timer.h"

namespace com::Ostavel::HalcyraFramework {
class RemoteConfig;
}

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {

class TimerActionRewardedModule;
class TimerActionRewardedSettings;

/// The remote document "<module key>Settings".
struct TimerActionRewardedConfig {
    static void Describe(Type<TimerActionRewardedConfig>& type);

    TimerActionRewardedConfig() = default;
    explicit TimerActionRewardedConfig(const TimerActionRewardedSettings& settings);

    RewardConfig rewardConfig;
    TimerConfig timerConfig;
    int maxActions = 0;
};

/// What a timed reward gives, how many wait in its pool, and how the pool refills.
class TimerActionRewardedSettings final : public PersistenceSettings {
public:
    enum class ERestartTimerMode { Always, WhenCanAddActions, Manual };

    static void Describe(Type<TimerActionRewardedSettings>& type);

    // The pool.
    const std::shared_ptr<IReward>& Reward() const { return _reward; }
    int MaxRewards() const { return _maxRewards; }
    const std::shared_ptr<Timer>& RefreshTimer() const { return _refreshTimer; }
    ERestartTimerMode RestartTimerMode() const { return _restartTimerMode; }
    /// Whether a refill fills the whole pool rather than one place.
    bool RefreshAllRewards() const { return _refreshAllRewards; }

    /// What must be done before each reward; null for nothing.
    ICondition* ActionCondition() const { return _actionCondition.get(); }
    /// Whether a refill starts the action from zero.
    bool RefreshActionProgress() const { return _refreshActionProgress; }
    /// Whether progress beyond one action counts towards the next.
    bool AccumulateActionProgress() const { return _accumulateActionProgress; }

    // The remote override. A faulty document is logged and changes nothing.
    void Setup(const TimerActionRewardedModule& context);
    void FromJson(std::string_view configJson);
    void FromConfig(const TimerActionRewardedConfig& config);

private:
    void OnLoad() override;

    std::shared_ptr<Timer> _refreshTimer;
    ERestartTimerMode _restartTimerMode = ERestartTimerMode::Always;
    std::shared_ptr<ICondition> _actionCondition;
    bool _refreshActionProgress = false;
    bool _accumulateActionProgress = false;
    int _maxRewards = 0;
    bool _refreshAllRewards = false;
    std::shared_ptr<IReward> _reward;
    bool _useRemoteConfig = false;
    RemoteConfig* _remoteConfig = nullptr;
};

}
