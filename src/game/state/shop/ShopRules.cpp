/*
 * Connects the shop to the rule system: a reward that gives a currency pack, an action that lowers
 * a time jump's price and a condition that counts time jumps bought. Each rule holds what content
 * described and makes a controller that does the work. The reward and the condition go through the
 * shop's controller, one to hand over a pack and the other to listen for purchases, while the
 * action changes the jump's price directly.
 */
#include "game/state/shop/ShopRules.h"

namespace com::Ostavel::Mirefold {

void CurrencyPackReward::Describe(Type<CurrencyPackReward>& type) {
    type.Field("shopModule", &CurrencyPackReward::_shopModule)
        .Field("currencyPack", &CurrencyPackReward::_currencyPack);
}

std::shared_ptr<IRewardController> CurrencyPackReward::GetController() const {
    return std::make_shared<CurrencyPackRewardController>(*this);
}

void CurrencyPackRewardController::Give(float multiplier) {
    // Both getters dereference their pointers, so content must name a shop and a pack, and
    // Controller() throws until that shop has been set up.
    Reward().GetShopModule().Controller().PurchaseCurrencyPack(Reward().GetCurrencyPack(), multiplier);
}

void ImproveTimeJumpPriceAction::Describe(Type<ImproveTimeJumpPriceAction>& type) {
    type.Extends<TimeJumpRule>().Field("improveFactorSubstract", &ImproveTimeJumpPriceAction::_improveFactorSubstract);
}

std::shared_ptr<IActionController> ImproveTimeJumpPriceAction::GetController() const {
    return std::make_shared<ImproveTimeJumpPriceActionController>(*this);
}

bool ImproveTimeJumpPriceActionController::Execute(Variables) {
    TimeJump* jump = Action().GetTimeJump();
    // The jump is null without a shop or for a key it does not sell. The action then returns false
    // and no price changes.
    if (!Require(jump, "time jump"))
        return false;
    jump->Price().ImprovePriceMultiplier(Action().ImproveFactorSubstract());
    return true;
}

void PurchaseTimeJumpCondition::Describe(Type<PurchaseTimeJumpCondition>& type) {
    type.Extends<TimeJumpRule>().Field("timeJumpsNeededEquation", &PurchaseTimeJumpCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> PurchaseTimeJumpCondition::CreateController() const {
    return std::make_shared<PurchaseTimeJumpConditionController>(*this);
}

void PurchaseTimeJumpConditionController::Attach() {
    const ShopModule* shop = Condition().GetShopModule();
    if (!Require(shop, "module") || !shop->IsSetup())
        return;
    // With no wanted jump, every purchase counts. The multiplier is ignored: a jump bought at 3
    // still adds 1.
    Watch(shop->Controller().OnPurchaseTimeJump, [this, wanted = Condition().GetTimeJump()](TimeJump& jump, float) {
        if (!wanted || wanted == &jump)
            Add(1);
    });
}

}
