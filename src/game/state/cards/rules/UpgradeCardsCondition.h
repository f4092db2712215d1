/*
 * Declares a counting condition on card upgrades and the controller that does the counting. The
 * needed number comes from the equation in the base class, so only the collection to watch is
 * added here.
 */
#pragma once

#include "framework/core/rules/conditions/CountingCondition.h"
#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {

/// A number of card upgrades. A card's first copy is none.
class UpgradeCardsCondition final : public CountingCondition {
public:
    static void Describe(Type<UpgradeCardsCondition>& type);

    // When null, the controller's Attach watches nothing and the count stays where it is.
    CardsModule* GetCardsModule() const { return _cardsModule; }

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;

    CardsModule* _cardsModule = nullptr;
};

class UpgradeCardsConditionController final : public CountingControllerOf<UpgradeCardsCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override { return "Condition_CardUpgrades_Description"; }

private:
    EReachedBeforeStart ReachedBeforeStart() const override { return EReachedBeforeStart::Silent; }
    void Attach() override;
};

}
