#pragma once

#include "framework/core/rules/IReward.h"
#include "framework/production/economy/CurrencyController.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

/// An amount of one currency.
class CurrencyReward final : public IReward {
public:
    static void Describe(Type<CurrencyReward>& type);

    CurrencyReward() = default;
    CurrencyReward(CurrencyController* currency, double currencyValue)
        : _currency(currency), _currencyValue(currencyValue) {}

    std::shared_ptr<IRewardController> GetController() const override;

    /// Null when a stored reward named a currency that does not exist.
    CurrencyController* Currency() const { return _currency; }
    void SetCurrency(CurrencyController* currency) { _currency = currency; }
    double CurrencyValue() const { return _currencyValue; }
    void SetCurrencyValue(double value) { _currencyValue = value; }

private:
    CurrencyController* _currency = nullptr;
    double _currencyValue = 0;
};

struct CurrencyRewardConfig {
    static void Describe(Type<CurrencyRewardConfig>& type);

    CurrencyRewardConfig() = default;
    explicit CurrencyRewardConfig(const CurrencyReward& reward);
    std::shared_ptr<CurrencyReward> Get() const;

    /// Always written as "EconomyModule", so a currency that this economy lacks is looked for in the others.
    std::string economyModule;
    std::string currency;
    double currencyValue = 0;
};

class CurrencyRewardController final : public RewardControllerOf<CurrencyReward> {
public:
    using RewardControllerOf::RewardControllerOf;

    CurrencyController* GetCurrencyController() const { return Reward().Currency(); }

private:
    void Give(float multiplier) override;
};

}
