/*
 * Applies an authored improvement factor to the price of a priceable object, through a controller
 * made from the action.
 */
#include "framework/production/economy/rules/ImproveCurrencyPriceAction.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

void ImproveCurrencyPriceAction::Describe(Type<ImproveCurrencyPriceAction>& type) {
    type.Field("priceable", &ImproveCurrencyPriceAction::_priceable)
        .Field("improveFactorSubstract", &ImproveCurrencyPriceAction::_improveFactorSubstract);
}

std::shared_ptr<IActionController> ImproveCurrencyPriceAction::GetController() const {
    return std::make_shared<ImproveCurrencyPriceActionController>(*this);
}

// Only the factor is described, so a stored action carries no trace of which price it belonged to.
void ImproveCurrencyPriceActionConfig::Describe(Type<ImproveCurrencyPriceActionConfig>& type) {
    type.Field("improveFactorSubstract", &ImproveCurrencyPriceActionConfig::improveFactorSubstract);
}

bool ImproveCurrencyPriceActionController::Execute(Variables) {
    // Without a priceable object the action reports failure and changes no price.
    if (!Require(Action().Priceable(), "price"))
        return false;
    Action().Priceable()->Price().ImprovePriceMultiplier(Action().ImproveFactorSubstract());
    return true;
}

}
