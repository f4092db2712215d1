/*
 * Moves a currency reward between a live object holding a pointer and a stored config holding
 * keys, and pays it through a controller. The config resolves its keys in Get, so a failed lookup
 * shows up only as a null currency, which the controller checks when it pays.
 */
#include "framework/production/economy/rules/CurrencyReward.h"

#include "framework/production/economy/EconomyModule.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

void CurrencyReward::Describe(Type<CurrencyReward>& type) {
    type.Field("currency", &CurrencyReward::_currency).Field("currencyValue", &CurrencyReward::_currencyValue);
}

std::shared_ptr<IRewardController> CurrencyReward::GetController() const {
    return std::make_shared<CurrencyRewardController>(*this);
}

void CurrencyRewardConfig::Describe(Type<CurrencyRewardConfig>& type) {
    type.Field("economyModule", &CurrencyRewardConfig::economyModule)
        .Field("currency", &CurrencyRewardConfig::currency)
        .Field("currencyValue", &CurrencyRewardConfig::currencyValue);
}

CurrencyRewardConfig::CurrencyRewardConfig(const CurrencyReward& reward)
    : economyModule("EconomyModule"), currency(reward.Currency() ? reward.Currency()->Key() : ""),
      currencyValue(reward.CurrencyValue()) {}

std::shared_ptr<CurrencyReward> CurrencyRewardConfig::Get() const {
    CurrencyController* found = EconomyModule::FindCurrency(economyModule, currency);
    // The wider search runs only if the named economy can be found but lacks the currency; if that
    // economy cannot be found either, the reward is built with a null currency.
    if (!found && Resources::Find<EconomyModule>(economyModule))
        found = EconomyModule::FindCurrency(currency);
    return std::make_shared<CurrencyReward>(found, currencyValue);
}

void CurrencyRewardController::Give(float multiplier) {
    CurrencyController* currency = Reward().Currency();
    if (!Require(currency, "currency") || !Require(currency->Context(), "economy"))
        return;
    // A value of 50 with a multiplier of 2 adds 100. The balance changes before the save is
    // requested, so the save can include it.
    currency->Add(Reward().CurrencyValue() * multiplier);
    currency->Context()->Persistence().WaitAndSaveAsync();
}

}
