/*
 * Listens to the level of the opened panel's generator and asks for the tooltip when the nearer of
 * its two next milestones, rate or power, is close. `Show` reads the numbers afresh, since the
 * manager may grant the tooltip some time after the request.
 */
#include "game/shell/tooltips/GeneratorUpgradeTooltipController.h"

#include "engine/localization/Localization.h"
#include "framework/production/generators/Generator.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr std::uint32_t nearMilestone = 10;

}

void GeneratorUpgradeTooltipController::Describe(Type<GeneratorUpgradeTooltipController>& type) {
    type.Extends<TooltipController>().Field("openedGeneratorPanel",
                                            &GeneratorUpgradeTooltipController::_openedGeneratorPanel);
}

void GeneratorUpgradeTooltipController::Start() {
    Generator& shop = _openedGeneratorPanel->GetGenerator();
    shop.OnLevelChange.Subscribe(this, [this, &shop] {
        // At level 42 with milestones at 50 and 100, the nearer is 8 levels away, so the tooltip
        // is requested.
        if (std::min(shop.NextRateMultiplier().level, shop.NextPowerMultiplier().level) - shop.Level() <= nearMilestone)
            PrepareShow();
    });
}

void GeneratorUpgradeTooltipController::Show() {
    const Generator& shop = _openedGeneratorPanel->GetGenerator();
    const auto rate = shop.NextRateMultiplier();
    const auto power = shop.NextPowerMultiplier();
    const std::string action =
        Localization::Translate("Tooltip_GeneratorUpgrade_Action", std::min(rate.level, power.level) - shop.Level());
    // A tie goes to power. The rate is told as its inverse: a factor of 0.5 reads as 2.
    if (rate.level < power.level)
        Say(action, Localization::Translate("Tooltip_GeneratorUpgrade_RateReward", 1 / rate.factor),
            Manager().RateRewardIcon());
    else
        Say(action, Localization::Translate("Tooltip_GeneratorUpgrade_PowerReward", power.factor),
            Manager().PowerRewardIcon());
}

}
