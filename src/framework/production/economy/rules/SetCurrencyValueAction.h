/*
 * Declares an action that assigns a currency balance, its stored form and its controller. The
 * settings live in one struct that both the action and the config inherit, so converting between
 * them copies that part whole, and only the currency changes form, from pointer to keys.
 */
#pragma once

#include "framework/core/rules/IAction.h"
#include "framework/production/economy/rules/CurrencyReference.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

/// What a SetCurrencyValueAction does to its currency; the same whether authored or stored.
struct CurrencyAssignment {
    static void Describe(Type<CurrencyAssignment>& type);

    double currencyValue = 0;
    /// Publishes without telling the listeners.
    bool silent = false;
    bool save = false;
    // Chooses how to save and has an effect only when save is also true.
    bool saveAsync = false;
};

/// Sets a balance and publishes it at once.
class SetCurrencyValueAction final : public IAction, public CurrencyAssignment {
public:
    static void Describe(Type<SetCurrencyValueAction>& type);

    SetCurrencyValueAction() = default;
    SetCurrencyValueAction(CurrencyController* currency, const CurrencyAssignment& assignment)
        : CurrencyAssignment(assignment), _currency(currency) {}

    std::shared_ptr<IActionController> GetController() const override;

    CurrencyController* Currency() const { return _currency; }

private:
    CurrencyController* _currency = nullptr;
};

// Both bases describe their own fields, so a new setting added to CurrencyAssignment and its
// description reaches the action and the config together.
struct SetCurrencyValueActionConfig : CurrencyReference, CurrencyAssignment {
    static void Describe(Type<SetCurrencyValueActionConfig>& type) {
        type.Extends<CurrencyReference>().Extends<CurrencyAssignment>();
    }

    SetCurrencyValueActionConfig() = default;
    explicit SetCurrencyValueActionConfig(const SetCurrencyValueAction& action)
        : CurrencyReference(action.Currency()), CurrencyAssignment(action) {}
    // Passing the config itself copies just its CurrencyAssignment part. Find may give null, and
    // the action is still built; its controller then refuses to run.
    auto Get() const { return std::make_shared<SetCurrencyValueAction>(Find(), *this); }
};

class SetCurrencyValueActionController final : public ActionControllerOf<SetCurrencyValueAction> {
public:
    using ActionControllerOf::ActionControllerOf;

    bool Execute(Variables) override;
};

}
