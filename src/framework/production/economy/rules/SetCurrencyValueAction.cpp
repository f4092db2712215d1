/*
 * Sets a currency to a fixed value, publishes it and then saves if asked. The order matters: the
 * value is set before either form of sync, and saving comes last.
 */
#include "framework/production/economy/rules/SetCurrencyValueAction.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

void CurrencyAssignment::Describe(Type<CurrencyAssignment>& type) {
    type.Field("currencyValue", &CurrencyAssignment::currencyValue)
        .Field("silent", &CurrencyAssignment::silent)
        .Field("save", &CurrencyAssignment::save)
        .Field("saveAsync", &CurrencyAssignment::saveAsync);
}

void SetCurrencyValueAction::Describe(Type<SetCurrencyValueAction>& type) {
    type.Extends<CurrencyAssignment>().Field("currency", &SetCurrencyValueAction::_currency);
}

std::shared_ptr<IActionController> SetCurrencyValueAction::GetController() const {
    return std::make_shared<SetCurrencyValueActionController>(*this);
}

bool SetCurrencyValueActionController::Execute(Variables) {
    // Holds the controller for the whole call, since listeners reached through Sync might release
    // it while the action is still being read.
    const auto self = KeepAlive();
    const SetCurrencyValueAction& action = Action();
    CurrencyController* currency = action.Currency();
    // An economy that is absent or not yet initialized also gives false, and the balance is left
    // untouched.
    if (!Require(currency, "currency") || !currency->Context() || !currency->Context()->IsInitialized())
        return false;

    currency->Set(action.currencyValue);
    if (action.silent)
        currency->SyncSilent();
    else
        currency->Sync();

    // Asking for saveAsync without save writes nothing.
    if (action.save && action.saveAsync)
        currency->Context()->Persistence().SaveAsync();
    else if (action.save)
        currency->Context()->Persistence().Save();
    return true;
}

}
