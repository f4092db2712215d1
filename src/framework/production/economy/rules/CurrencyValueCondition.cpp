/*
 * Turns a currency's balance into counting progress. The controller reads the balance once as its
 * starting progress, then reports the new balance on each change. The config form stores keys and
 * looks the currency up again in Get.
 */
#include "framework/production/economy/rules/CurrencyValueCondition.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

void CurrencyValueCondition::Describe(Type<CurrencyValueCondition>& type) {
    type.Field("currency", &CurrencyValueCondition::_currency)
        .Field("valueEquation", &CurrencyValueCondition::_neededEquation);
}

CurrencyValueCondition::CurrencyValueCondition(CurrencyController* currency, std::shared_ptr<IEquation> valueEquation)
    : _currency(currency) {
    // Assigned in the body because the field is inherited, and a constructor can initialise only
    // its own members and direct bases in its list.
    _neededEquation = std::move(valueEquation);
}

std::shared_ptr<CountingConditionController> CurrencyValueCondition::CreateController() const {
    return std::make_shared<CurrencyValueConditionController>(*this);
}

void CurrencyValueConditionConfig::Describe(Type<CurrencyValueConditionConfig>& type) {
    type.Extends<CurrencyReference>().Field("valueEquation", &CurrencyValueConditionConfig::valueEquation);
}

CurrencyValueConditionConfig::CurrencyValueConditionConfig(const CurrencyValueCondition& condition)
    : CurrencyReference(condition.Currency()), valueEquation(condition.NeededEquation()) {}

std::shared_ptr<CurrencyValueCondition> CurrencyValueConditionConfig::Get() const {
    return std::make_shared<CurrencyValueCondition>(Find(), valueEquation);
}

double CurrencyValueConditionController::InitialProgress() {
    // Without a currency the progress starts at 0 instead of dereferencing null.
    return Require(Condition().Currency(), "currency") ? Condition().Currency()->Value() : 0;
}

void CurrencyValueConditionController::Attach() {
    CurrencyController* currency = Condition().Currency();
    // With no currency nothing is watched, so progress stays where it began. The callback keeps
    // the raw pointer and reads the balance when it runs.
    if (Require(currency, "currency"))
        Watch(currency->OnChange, [this, currency] { Reach(currency->Value()); });
}

}
