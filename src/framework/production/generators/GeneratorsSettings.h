#pragma once

#include "framework/core/persistence/PersistenceSettings.h"
#include "framework/production/economy/CurrencyController.h"
#include "framework/production/generators/GeneratorModel.h"
#include "framework/production/generators/Milestones.h"

namespace com::Ostavel::HalcyraFramework {
class Module;
class RemoteConfig;
}

namespace com::Ostavel::HalcyraFramework::inline Generators {

/// A tower's generators, and what they all share: currencies, milestones, the fixed cycle and offline earnings.
class GeneratorsSettings final : public PersistenceSettings {
public:
    static void Describe(Type<GeneratorsSettings>& type);
    void OnLoad() override;

    /// Replaces the offline values with the remote ones, for the life of the process.
    void Setup(const Module& module);

    /// In tower order. A generator's position here is its index everywhere, saves included.
    const std::vector<GeneratorModel*>& Generators() const { return _generators; }
    /// Null when there is none.
    GeneratorModel* GetByKey(std::string_view key) const;
    CurrencyController* PurchaseCurrency() const { return _purchaseCurrency; }
    CurrencyController* CollectCurrency() const { return _collectCurrency; }

    // Milestones. A rate factor multiplies the cycle time, so below 1 is faster.
    const IntFloatDictionaryEquation& RateMultiplierEquation() const { return *_rateMultiplierEquation; }
    const IntFloatDictionaryEquation& PowerMultiplierEquation() const { return *_powerMultiplierEquation; }
    std::uint32_t LastRateMultiplierLevel() const { return _lastRateMultiplierLevel; }
    std::uint32_t LastPowerMultiplierLevel() const { return _lastPowerMultiplierLevel; }
    const Milestones<float>& RateMilestones() const { return _rateMilestones; }
    const Milestones<double>& PowerMilestones() const { return _powerMilestones; }

    // A generator whose cycle time is at or below `MaxRate` runs on cycles of `ConstantRate` that pay in proportion.
    float MaxRate() const { return _maxRate; }
    float ConstantRate() const { return _constantRate; }

    // Time away. Up to the minimum it is paid without a popup; beyond the maximum it earns nothing more.
    float MinOfflineTime() const { return _minOfflineTime; }
    float MaxOfflineTime() const { return _maxOfflineTime; }
    float OfflineRewardMultiplier() const { return _offlineRewardMultiplier; }
    float OfflineRewardVideoMultiplier() const { return _offlineRewardVideoMultiplier; }
    bool OfflineRewardCanWatchVideoTwice() const { return _offlineRewardCanWatchVideoTwice; }
    CurrencyController* OfflineRewardMultiplierPurchaseCurrency() const {
        return _offlineRewardMultiplierPurchaseCurrency;
    }
    double OfflineRewardMultiplierPurchaseCost() const { return _offlineRewardMultiplierPurchaseCost; }
    float OfflineRewardPurchaseMultiplier() const { return _offlineRewardPurchaseMultiplier; }

    /// Whether a time jump with no income pays what the first generator's next level would earn.
    bool UseMinRewardOnTimeJumps() const { return _useMinRewardOnTimeJumps; }

private:
    std::vector<GeneratorModel*> _generators;
    CurrencyController* _purchaseCurrency = nullptr;
    CurrencyController* _collectCurrency = nullptr;
    std::shared_ptr<IntFloatDictionaryEquation> _rateMultiplierEquation =
        std::make_shared<IntFloatDictionaryEquation>();
    std::uint32_t _lastRateMultiplierLevel = NoMilestone;
    std::shared_ptr<IntFloatDictionaryEquation> _powerMultiplierEquation =
        std::make_shared<IntFloatDictionaryEquation>();
    std::uint32_t _lastPowerMultiplierLevel = NoMilestone;
    float _maxRate = 0;
    float _constantRate = 0;
    float _minOfflineTime = 60;
    float _maxOfflineTime = 86400;
    float _offlineRewardMultiplier = 1;
    float _offlineRewardVideoMultiplier = 2;
    bool _offlineRewardCanWatchVideoTwice = false;
    CurrencyController* _offlineRewardMultiplierPurchaseCurrency = nullptr;
    double _offlineRewardMultiplierPurchaseCost = 0;
    float _offlineRewardPurchaseMultiplier = 2;
    bool _useMinRewardOnTimeJumps = true;
    bool _useRemoteConfig = false;
    RemoteConfig* _remoteConfig = nullptr;

    Milestones<float> _rateMilestones;
    Milestones<double> _powerMilestones;
};

}
