/*
 * Declares a condition on a currency balance in three parts: the authored condition, its stored
 * form and the controller that tracks it. The condition is converted to keys by the config's
 * constructor and back by Get, while CreateController supplies the running side.
 */
#pragma once

#include "framework/core/rules/conditions/CountingCondition.h"
#include "framework/production/economy/rules/CurrencyReference.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

/// A balance reaches a value. Progress is the highest balance seen, so spending never undoes it.
class CurrencyValueCondition final : public CountingCondition {
public:
    static void Describe(Type<CurrencyValueCondition>& type);

    CurrencyValueCondition() = default;
    CurrencyValueCondition(CurrencyController* currency, std::shared_ptr<IEquation> valueEquation);

    CurrencyController* Currency() const { return _currency; }

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;

    // Stays null if the config's keys match no currency; the controller checks for that before
    // each use.
    CurrencyController* _currency = nullptr;
};

// The currency travels as keys, but the equation travels as a shared pointer: conditions built by
// Get from one config use the same equation object.
struct CurrencyValueConditionConfig : CurrencyReference {
    static void Describe(Type<CurrencyValueConditionConfig>& type);

    CurrencyValueConditionConfig() = default;
    explicit CurrencyValueConditionConfig(const CurrencyValueCondition& condition);
    std::shared_ptr<CurrencyValueCondition> Get() const;

    std::shared_ptr<IEquation> valueEquation;
};

class CurrencyValueConditionController final : public CountingControllerOf<CurrencyValueCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override { return "Condition_CurrencyValue_Description"; }
    // Empty on purpose of the interface: this controller supplies a key above but composes no text
    // of its own.
    std::string Description() const override { return {}; }

private:
    double InitialProgress() override;
    EReachedBeforeStart ReachedBeforeStart() const override { return EReachedBeforeStart::AnnouncedOnce; }
    void Attach() override;
};

}
