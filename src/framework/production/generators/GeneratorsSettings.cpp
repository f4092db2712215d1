/*
 * Holds the tuning that the generators share. Describe binds the fields that content fills, OnLoad
 * builds both milestone tables from the equations and their last levels, and Setup lets remote
 * values replace some of the offline ones. Setup has to come before an OfflineGeneratorsController
 * is constructed, because that copies the offline multiplier and the maximum time.
 */
#include "framework/production/generators/GeneratorsSettings.h"

#include "framework/core/modules/Module.h"
#include "framework/core/remote/RemoteConfig.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

void GeneratorsSettings::Describe(Type<GeneratorsSettings>& type) {
    using Self = GeneratorsSettings;
    type.Extends<PersistenceSettings>()
        .Field("generators", &Self::_generators)
        .Field("purchaseCurrency", &Self::_purchaseCurrency)
        .Field("collectCurrency", &Self::_collectCurrency)
        .Field("rateMultiplierEquation", &Self::_rateMultiplierEquation)
        .Field("lastRateMultiplierLevel", &Self::_lastRateMultiplierLevel)
        .Field("powerMultiplierEquation", &Self::_powerMultiplierEquation)
        .Field("lastPowerMultiplierLevel", &Self::_lastPowerMultiplierLevel)
        .Field("maxRate", &Self::_maxRate)
        .Field("constantRate", &Self::_constantRate)
        .Field("minOfflineTime", &Self::_minOfflineTime)
        .Field("maxOfflineTime", &Self::_maxOfflineTime)
        .Field("offlineRewardMultiplier", &Self::_offlineRewardMultiplier)
        .Field("offlineRewardVideoMultiplier", &Self::_offlineRewardVideoMultiplier)
        .Field("offlineRewardCanWatchVideoTwice", &Self::_offlineRewardCanWatchVideoTwice)
        .Optional("offlineRewardMultiplierPurchaseCurrency", &Self::_offlineRewardMultiplierPurchaseCurrency)
        .Field("offlineRewardMultiplierPurchaseCost", &Self::_offlineRewardMultiplierPurchaseCost)
        .Field("offlineRewardPurchaseMultiplier", &Self::_offlineRewardPurchaseMultiplier)
        .Field("useMinRewardOnTimeJumps", &Self::_useMinRewardOnTimeJumps)
        .Field("useRemoteConfig", &Self::_useRemoteConfig)
        .Optional("remoteConfig", &Self::_remoteConfig);
}

// Keys above the last level are dropped: with a last level of 50, a table with 25 and 100 keeps 25
// alone. Both equations are dereferenced, so neither may be null.
void GeneratorsSettings::OnLoad() {
    _rateMilestones = Milestones<float>(*_rateMultiplierEquation, _lastRateMultiplierLevel);
    _powerMilestones = Milestones<double>(*_powerMultiplierEquation, _lastPowerMultiplierLevel);
}

void GeneratorsSettings::Setup(const Module& module) {
    if (!_useRemoteConfig || !_remoteConfig)
        return;
    // The present value goes along with the key, and the result is written over it. With the
    // module key "Tower" the first call asks for "Tower_MaxOfflineTime".
    const auto read = [&](float& field, const char* suffix) {
        field = _remoteConfig->GetFloatValue(module.Key() + suffix, field);
    };
    read(_maxOfflineTime, "_MaxOfflineTime");
    read(_offlineRewardMultiplier, "_OfflineMultiplier");
    read(_offlineRewardVideoMultiplier, "_OfflineVideoMultiplier");
    read(_offlineRewardPurchaseMultiplier, "_OfflinePremiumMultiplier");
    // Read apart because the cost is a double, which the float reference of the lambda cannot bind
    // to.
    _offlineRewardMultiplierPurchaseCost =
        _remoteConfig->GetDoubleValue(module.Key() + "_OfflinePremiumPrice", _offlineRewardMultiplierPurchaseCost);
}

// Searches in tower order, so of two entries with the same key the first is found.
GeneratorModel* GeneratorsSettings::GetByKey(std::string_view key) const {
    const auto found = std::ranges::find(_generators, key, &GeneratorModel::Key);
    return found == _generators.end() ? nullptr : *found;
}

}
