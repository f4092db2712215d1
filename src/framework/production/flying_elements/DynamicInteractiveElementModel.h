#pragma once

#include "engine/scene/Prefab.h"
#include "framework/core/rules/ICondition.h"
#include "framework/core/rules/IReward.h"
#include "framework/production/flying_elements/IDynamicInteractiveElementsHost.h"

namespace com::Ostavel::HalcyraFramework::inline DynamicInteractiveElements {

class DynamicInteractiveElementModel;

/// One model's entry in the remote document.
struct DynamicInteractiveElementModelConfig {
    static void Describe(Type<DynamicInteractiveElementModelConfig>& type);

    DynamicInteractiveElementModelConfig() = default;
    explicit DynamicInteractiveElementModelConfig(const DynamicInteractiveElementModel& model);

    std::string key;
    RewardConfig rewardConfig;
    float chances = 0;
    float adMultiplierChance = 0;
    float adMultiplierValue = 0;
};

/// One prize that can fly past: how often, what it is, and who may carry it.
class DynamicInteractiveElementModel : public Asset {
public:
    static void Describe(Type<DynamicInteractiveElementModel>& type);
    /// Takes over remote values. A reward that an element could not pay is logged and left out.
    void Setup(const DynamicInteractiveElementModelConfig& config);

    const std::string& Key() const { return AssetName(); }
    ICondition* UnlockCondition() const { return _unlockCondition.get(); }
    float Chances() const { return _chances; }

    /// A CurrencyReward, which is shown as gems, or a TimeJumpReward, shown as coins.
    const std::shared_ptr<IReward>& Reward() const { return _reward; }
    CurrencyController* RewardCurrency() const;
    /// The probability that a video is offered to multiply the reward.
    float AdMultiplierChance() const { return _adMultiplierChance; }
    float AdMultiplierValue() const { return _adMultiplierValue; }

    /// Sends one of its templates flying. Nothing comes of a faulty one.
    void InvokePrefab(IDynamicInteractiveElementsHost& host);

private:
    void ReadReward(const Data& reward);
    void ReplaceReward(const RewardConfig& config);

    std::shared_ptr<ICondition> _unlockCondition;
    float _chances = 0;
    std::shared_ptr<IReward> _reward;
    float _adMultiplierChance = 0;
    float _adMultiplierValue = 0;
    std::vector<Prefab> _possibleDynamicInteractiveElementsPrefabs;
};

}
