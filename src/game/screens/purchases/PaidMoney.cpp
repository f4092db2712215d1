/*
 * Works out which currency a reward has paid and how much, and brings that amount to the
 * currency's counter, as a burst or directly, without touching the balance.
 */
#include "game/screens/purchases/PaidMoney.h"

#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/production/generators/rules/TimeJumpReward.h"
#include "game/shell/currency/CurrencyView.h"

namespace com::Ostavel::Mirefold {

// Only currency rewards and time jumps are recognised. A time jump with no generators module
// counts as having paid nothing, like any other kind.
PaidMoney PaidMoney::Of(IRewardController& reward) {
    if (auto* money = dynamic_cast<CurrencyRewardController*>(&reward))
        return {money->GetCurrencyController(), money->Reward().CurrencyValue()};
    if (auto* jump = dynamic_cast<TimeJumpRewardController*>(&reward); jump && jump->Reward().GetGeneratorsModule())
        return {jump->Reward().GetGeneratorsModule()->CollectCurrency(), jump->RewardValue()};
    return {};
}

// The burst itself moves the counter, so AddToCounter must not follow for the same money.
void PaidMoney::FlyFrom(Vector2 world) const {
    if (currency && CurrencyView::Of(*currency))
        CurrencyView::Of(*currency)->CurrencyExplossion(amount, world);
}

void PaidMoney::AddToCounter() const {
    if (currency && CurrencyView::Of(*currency))
        CurrencyView::Of(*currency)->Add(amount);
}

}
