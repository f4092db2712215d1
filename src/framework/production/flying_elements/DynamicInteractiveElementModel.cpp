/*
 * Holds what one flying reward is worth and how likely it is, and creates the element that carries
 * it. Values come from the asset first and may then be replaced through Setup by a remote entry.
 * Both paths test the reward with CanCarry, since the element can pay just two kinds and
 * RewardCurrency relies on one of them being present. InvokePrefab picks a template at random and
 * passes this model to the new element, which reads the reward from it when caught.
 */
#include "framework/production/flying_elements/DynamicInteractiveElementModel.h"

#include "engine/core/Random.h"
#include "framework/core/log/Log.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/production/flying_elements/DynamicInteractiveElement.h"
#include "framework/production/generators/rules/TimeJumpReward.h"

namespace com::Ostavel::HalcyraFramework::inline DynamicInteractiveElements {
namespace {

constexpr const char* unpayableReward = "a flying element can only carry a currency or a time jump that exists";

// A null reward fails both casts and is refused. A reward of the right type is refused too if its
// currency or generators module is missing, because RewardCurrency would have nothing to return.
bool CanCarry(const IReward* reward) {
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward))
        return currency->Currency() != nullptr;
    const auto* timeJump = dynamic_cast<const TimeJumpReward*>(reward);
    return timeJump && timeJump->GetGeneratorsModule();
}

}

void DynamicInteractiveElementModelConfig::Describe(Type<DynamicInteractiveElementModelConfig>& type) {
    type.Field("key", &DynamicInteractiveElementModelConfig::key)
        .Field("rewardConfig", &DynamicInteractiveElementModelConfig::rewardConfig)
        .Field("chances", &DynamicInteractiveElementModelConfig::chances)
        .Field("adMultiplierChance", &DynamicInteractiveElementModelConfig::adMultiplierChance)
        .Field("adMultiplierValue", &DynamicInteractiveElementModelConfig::adMultiplierValue);
}

DynamicInteractiveElementModelConfig::DynamicInteractiveElementModelConfig(const DynamicInteractiveElementModel& model)
    : key(model.Key()), rewardConfig(model.Reward().get()), chances(model.Chances()),
      adMultiplierChance(model.AdMultiplierChance()), adMultiplierValue(model.AdMultiplierValue()) {}

void DynamicInteractiveElementModel::Describe(Type<DynamicInteractiveElementModel>& type) {
    type.Field("unlockCondition", &DynamicInteractiveElementModel::_unlockCondition)
        .Field("chances", &DynamicInteractiveElementModel::_chances)
        .Property("reward", &DynamicInteractiveElementModel::ReadReward)
        .Field("adMultiplierChance", &DynamicInteractiveElementModel::_adMultiplierChance)
        .Field("adMultiplierValue", &DynamicInteractiveElementModel::_adMultiplierValue)
        .Field("prefabs", &DynamicInteractiveElementModel::_possibleDynamicInteractiveElementsPrefabs);
}

void DynamicInteractiveElementModel::ReadReward(const Data& reward) {
    _reward = Read<std::shared_ptr<IReward>>(reward);
    if (!CanCarry(_reward.get()))
        reward.Fail(unpayableReward);
}

void DynamicInteractiveElementModel::Setup(const DynamicInteractiveElementModelConfig& config) {
    // Without a valid reward in the entry the present one stays. The three numbers below are taken
    // over regardless, so a default entry sets the chance to 0.
    if (config.rewardConfig.IsValid())
        ReplaceReward(config.rewardConfig);
    _chances = config.chances;
    _adMultiplierChance = config.adMultiplierChance;
    _adMultiplierValue = config.adMultiplierValue;
}

void DynamicInteractiveElementModel::ReplaceReward(const RewardConfig& config) {
    // The new reward is assigned after it has passed the check, so any failure, the DataError
    // thrown here included, leaves the old reward in place and the remaining values of the entry
    // still get applied.
    try {
        const auto reward = config.Get();
        if (!CanCarry(reward.get()))
            throw DataError(unpayableReward);
        _reward = reward;
    } catch (const std::exception& error) {
        Log::Exception(error, Key());
    }
}

// A time jump has no currency of its own: it pays in the one its generators module collects.
CurrencyController* DynamicInteractiveElementModel::RewardCurrency() const {
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(_reward.get()))
        return currency->Currency();
    return Handle<const TimeJumpReward>(dynamic_cast<const TimeJumpReward*>(_reward.get()))
        ->GetGeneratorsModule()
        ->CollectCurrency();
}

void DynamicInteractiveElementModel::InvokePrefab(IDynamicInteractiveElementsHost& host) {
    if (_possibleDynamicInteractiveElementsPrefabs.empty())
        return;
    const Prefab& prefab = Random::Pick(_possibleDynamicInteractiveElementsPrefabs);
    try {
        // The template's name becomes the node's name, which the element returns as its key.
        prefab.Instantiate<DynamicInteractiveElement>(host.ElementsParent())
            .Setup(host, *this, std::string(prefab.Name()));
    } catch (const std::exception&) {
        // A prize that does not come is not worth interrupting the game for.
    }
}

}
