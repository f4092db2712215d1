#pragma once

#include "framework/core/rules/IAction.h"
#include "framework/core/rules/IReward.h"
#include "framework/core/rules/conditions/CountingCondition.h"
#include "game/state/shop/ShopModule.h"

namespace com::Ostavel::Mirefold {

/// One of the shop's currency packs, for nothing.
class CurrencyPackReward final : public IReward {
public:
    static void Describe(Type<CurrencyPackReward>& type);

    std::shared_ptr<IRewardController> GetController() const override;
    ConfigRecord GetConfig() const override { throw NotImplementedError(); }

    ShopModule& GetShopModule() const { return *_shopModule; }
    CurrencyPack& GetCurrencyPack() const { return *_currencyPack; }

private:
    ShopModule* _shopModule = nullptr;
    CurrencyPack* _currencyPack = nullptr;
};

class CurrencyPackRewardController final : public RewardControllerOf<CurrencyPackReward> {
public:
    using RewardControllerOf::RewardControllerOf;

private:
    void Give(float multiplier) override;
};

/// How a rule names a time jump: by its shop and its key there.
template <class Base>
class TimeJumpRule : public Base {
public:
    static void Describe(Type<TimeJumpRule>& type) {
        type.Field("shopModule", &TimeJumpRule::_shopModule).Field("timeJump", &TimeJumpRule::_timeJump);
    }

    ShopModule* GetShopModule() const { return _shopModule; }
    /// Null when the rule names none, or one that the shop does not sell.
    TimeJump* GetTimeJump() const {
        return _shopModule ? _shopModule->Settings().GetTimeJumpByKey(_timeJump) : nullptr;
    }

private:
    ShopModule* _shopModule = nullptr;
    std::string _timeJump;
};

/// Raises the discount on a time jump.
class ImproveTimeJumpPriceAction final : public TimeJumpRule<IAction> {
public:
    static void Describe(Type<ImproveTimeJumpPriceAction>& type);

    std::shared_ptr<IActionController> GetController() const override;

    float ImproveFactorSubstract() const { return _improveFactorSubstract; }

private:
    float _improveFactorSubstract = 0;
};

class ImproveTimeJumpPriceActionController final : public ActionControllerOf<ImproveTimeJumpPriceAction> {
public:
    using ActionControllerOf::ActionControllerOf;

    bool Execute(Variables) override;
};

/// A number of time jumps are bought, of one kind or of any.
class PurchaseTimeJumpCondition final : public TimeJumpRule<CountingCondition> {
public:
    static void Describe(Type<PurchaseTimeJumpCondition>& type);

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;
};

class PurchaseTimeJumpConditionController final : public CountingControllerOf<PurchaseTimeJumpCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override { return "Condition_PurchaseTimeJump_Description"; }

private:
    void Attach() override;
};

}
