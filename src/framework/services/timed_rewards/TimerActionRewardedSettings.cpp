/*
 * Reads a timed reward's settings from data, checks them, and lets a remote JSON document replace
 * the reward, the refill timer and the pool size. Setup fetches the text under a name made from
 * the module's key, FromJson parses it and FromConfig applies it. The action condition, the
 * restart mode and the refill flags come from the local data alone.
 */
#include "framework/services/timed_rewards/TimerActionRewardedSettings.h"

#include "framework/core/log/Log.h"
#include "framework/core/remote/RemoteConfig.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {

void TimerActionRewardedConfig::Describe(Type<TimerActionRewardedConfig>& type) {
    type.Field("rewardConfig", &TimerActionRewardedConfig::rewardConfig)
        .Field("timerConfig", &TimerActionRewardedConfig::timerConfig)
        .Field("maxActions", &TimerActionRewardedConfig::maxActions);
}

// The reverse of FromConfig: it captures the three values that a remote document can replace.
TimerActionRewardedConfig::TimerActionRewardedConfig(const TimerActionRewardedSettings& settings)
    : rewardConfig(settings.Reward().get()), timerConfig(settings.RefreshTimer().get()),
      maxActions(settings.MaxRewards()) {}

void TimerActionRewardedSettings::Describe(Type<TimerActionRewardedSettings>& type) {
    using Self = TimerActionRewardedSettings;
    type.Extends<PersistenceSettings>()
        .Field("refreshTimer", &Self::_refreshTimer)
        .Field("restartTimerMode", &Self::_restartTimerMode)
        .Field("actionCondition", &Self::_actionCondition)
        .Field("refreshActionProgress", &Self::_refreshActionProgress)
        .Field("accumulateActionProgress", &Self::_accumulateActionProgress)
        .Field("maxRewards", &Self::_maxRewards)
        .Field("refreshAllRewards", &Self::_refreshAllRewards)
        .Field("reward", &Self::_reward)
        .Field("useRemoteConfig", &Self::_useRemoteConfig)
        .Optional("remoteConfig", &Self::_remoteConfig);
}

void TimerActionRewardedSettings::OnLoad() {
    // FromConfig falls back on these two when a document has no valid entry for them, so both must
    // exist from the start.
    if (!_refreshTimer || !_reward)
        throw DataError("a timed reward needs a refreshTimer and a reward");
    if (_useRemoteConfig && !_remoteConfig)
        throw DataError("useRemoteConfig needs a remoteConfig");
}

void TimerActionRewardedSettings::Setup(const TimerActionRewardedModule& context) {
    // A module with the key "FreeSpins" reads "FreeSpinsSettings".
    if (_useRemoteConfig)
        FromJson(_remoteConfig->GetStringValue(context.Key() + "Settings", ""));
}

void TimerActionRewardedSettings::FromJson(std::string_view configJson) {
    if (configJson.empty())
        return;
    // Covers both parsing and building the reward and timer. An exception from either ends here,
    // and the settings loaded from data stay in use.
    try {
        FromConfig(Ostavel::FromJson<TimerActionRewardedConfig>(configJson));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void TimerActionRewardedSettings::FromConfig(const TimerActionRewardedConfig& config) {
    // Either may throw, so both are built before anything changes.
    auto reward = config.rewardConfig.IsValid() ? config.rewardConfig.Get() : _reward;
    auto timer = config.timerConfig.IsValid() ? config.timerConfig.Get() : _refreshTimer;
    // Unlike the reward and the timer, the pool size has no fallback: the number in the config
    // replaces the old one.
    _maxRewards = config.maxActions;
    _reward = std::move(reward);
    _refreshTimer = std::move(timer);
}

}
