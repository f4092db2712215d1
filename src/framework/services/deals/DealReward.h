#pragma once

#include "framework/core/rules/IReward.h"

namespace com::Ostavel::HalcyraFramework::inline Deals {

class Deal;
class DealsModule;

/// What a deal gives. Taking it also ends the deal, if that is the one on offer.
class DealReward final : public IReward {
public:
    static void Describe(Type<DealReward>& type);

    DealReward() = default;
    DealReward(DealsModule* dealsModule, Deal* deal) : _dealsModule(dealsModule), _deal(deal) {}

    std::shared_ptr<IRewardController> GetController() const override;

    // Null when a stored reward named what does not exist.
    DealsModule* GetDealsModule() const { return _dealsModule; }
    void SetDealsModule(DealsModule* dealsModule) { _dealsModule = dealsModule; }
    Deal* GetDeal() const { return _deal; }
    void SetDeal(Deal* deal) { _deal = deal; }

private:
    DealsModule* _dealsModule = nullptr;
    Deal* _deal = nullptr;
};

struct DealRewardConfig {
    static void Describe(Type<DealRewardConfig>& type);

    DealRewardConfig() = default;
    explicit DealRewardConfig(const DealReward& reward);
    std::shared_ptr<DealReward> Get() const;

    std::string dealsModule;
    std::string deal;
};

class DealRewardController final : public RewardControllerOf<DealReward> {
public:
    using RewardControllerOf::RewardControllerOf;

    /// Of the deal's own reward: that of the last take, or an untaken one before the first. Null without a deal.
    const std::shared_ptr<IRewardController>& RewardController();

private:
    void Give(float multiplier) override;

    std::shared_ptr<IRewardController> _rewardController;
};

}
