/*
 * Labels a slice of the wheel with the amount its entry pays, choosing the source by the reward's
 * dynamic type. A currency reward supplies both value and currency, whereas a time jump supplies
 * the value and its generators module the currency.
 */
#include "game/screens/spin_wheel/SpinWheelSector.h"

#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "framework/core/rules/rewards/RandomReward.h"
#include "framework/production/economy/CurrencyController.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/production/generators/rules/TimeJumpReward.h"

namespace com::Ostavel::Mirefold {

void SpinWheelSector::Describe(Type<SpinWheelSector>& type) {
    type.Extends<Behaviour>().Field("rewardText", &SpinWheelSector::_rewardText);
}

void SpinWheelSector::Setup(const RandomRewardChances& entry) {
    const IReward* reward = entry.Reward().get();
    // A failed pointer cast gives null, so the tests fall through from one kind to the next.
    if (const auto* amount = dynamic_cast<const CurrencyReward*>(reward))
        _rewardText->SetText(amount->Currency()->Model().FormatCurrency(amount->CurrencyValue()));
    else if (const auto* jump = dynamic_cast<const TimeJumpReward*>(reward))
        _rewardText->SetText(jump->GetGeneratorsModule()->CollectCurrency()->Model().FormatCurrency(jump->GetReward()));
}

}
