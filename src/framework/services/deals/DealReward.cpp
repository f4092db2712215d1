/*
 * Grants what a deal holds and converts such a reward to and from a form that names its module and
 * deal by text. Get resolves those names again, and the controller made from the result passes the
 * actual giving on to the deal's own reward.
 */
#include "framework/services/deals/DealReward.h"

#include "framework/core/modules/ModulesManager.h"
#include "framework/services/deals/DealsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Deals {

void DealReward::Describe(Type<DealReward>& type) {
    type.Field("dealsModule", &DealReward::_dealsModule).Field("deal", &DealReward::_deal);
}

std::shared_ptr<IRewardController> DealReward::GetController() const {
    return std::make_shared<DealRewardController>(*this);
}

void DealRewardConfig::Describe(Type<DealRewardConfig>& type) {
    type.Field("dealsModule", &DealRewardConfig::dealsModule).Field("deal", &DealRewardConfig::deal);
}

DealRewardConfig::DealRewardConfig(const DealReward& reward)
    : dealsModule("DealsModule"), deal(reward.GetDeal() ? reward.GetDeal()->Key() : "") {}

std::shared_ptr<DealReward> DealRewardConfig::Get() const {
    DealsModule* module = ModulesManager::Get<DealsModule>(dealsModule);
    // Without the module the lookup is skipped, and the deal is still searched for among the
    // resources.
    Deal* found = module ? module->Settings().GetDeal(deal) : nullptr;
    // A deal that is always on sale, or has left the rotation, was paid for all the same.
    return std::make_shared<DealReward>(module, found ? found : Resources::Find<Deal>(deal));
}

const std::shared_ptr<IRewardController>& DealRewardController::RewardController() {
    // Made on first request and kept, so repeated calls before a take return the same controller.
    if (!_rewardController && Reward().GetDeal())
        _rewardController = Reward().GetDeal()->Reward()->GetController();
    return _rewardController;
}

void DealRewardController::Give(float multiplier) {
    const Deal* deal = Reward().GetDeal();
    if (!Require(deal, "deal"))
        return;
    const DealsModule* module = Reward().GetDealsModule();
    // Ends the offer only if it is this very deal, so a reward taken late leaves a newer offer
    // running.
    if (module && module->IsSetup() && module->Controller().CurrentDeal() == deal)
        module->Controller().EndCurrentDeal();
    // Replaces any controller handed out earlier, so RewardController() then returns the one that
    // was taken. Each take gets a fresh one.
    _rewardController = deal->Reward()->GetController();
    _rewardController->Take(multiplier);
}

}
