/*
 * Declares an action that improves a price's multiplier, with its controller and a stored form.
 * The action points straight at the priceable object, and the controller passes the factor to that
 * object's price when executed.
 */
#pragma once

#include "framework/core/rules/IAction.h"
#include "framework/production/economy/CurrencyPrice.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

/// Raises the discount of a price.
class ImproveCurrencyPriceAction final : public IAction {
public:
    static void Describe(Type<ImproveCurrencyPriceAction>& type);

    std::shared_ptr<IActionController> GetController() const override;

    ICurrencyPriceable* Priceable() const { return _priceable; }
    float ImproveFactorSubstract() const { return _improveFactorSubstract; }

private:
    // Has no setter or constructor argument, so it is filled through the described field and is
    // otherwise null, which makes Execute return false.
    ICurrencyPriceable* _priceable = nullptr;
    float _improveFactorSubstract = 0;
};

/// It does not name the price, so it can be written but not built again.
struct ImproveCurrencyPriceActionConfig {
    static void Describe(Type<ImproveCurrencyPriceActionConfig>& type);

    ImproveCurrencyPriceActionConfig() = default;
    explicit ImproveCurrencyPriceActionConfig(const ImproveCurrencyPriceAction& action)
        : improveFactorSubstract(action.ImproveFactorSubstract()) {}
    // Throws instead of returning an action with a null priceable object, which could be built but
    // would fail on each run.
    std::shared_ptr<ImproveCurrencyPriceAction> Get() const { throw NotImplementedError(); }

    float improveFactorSubstract = 0;
};

class ImproveCurrencyPriceActionController final : public ActionControllerOf<ImproveCurrencyPriceAction> {
public:
    using ActionControllerOf::ActionControllerOf;

    bool Execute(Variables) override;
};

}
