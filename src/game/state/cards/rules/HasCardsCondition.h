/*
 * Declares a yes-or-no condition on owning a card of a set, its stored form and its controller.
 * The condition holds only the module and the set; the state of completion lives in the controller
 * that GetController makes, so several controllers can follow one condition independently.
 */
#pragma once

#include "framework/core/rules/conditions/ConditionController.h"
#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {

/// The player owns a card of a set. Its legendary card does not count.
class HasCardsCondition final : public ICondition {
public:
    static void Describe(Type<HasCardsCondition>& type);

    HasCardsCondition() = default;
    HasCardsCondition(CardsModule* cardsModule, CardsSet* cardsSet) : _cardsModule(cardsModule), _cardsSet(cardsSet) {}

    std::shared_ptr<IConditionController> GetController() const override;
    // This condition has no form that takes two numbers, so callers must use the overload without
    // arguments.
    std::shared_ptr<IConditionController> GetController(double, double) const override { throw NotImplementedError(); }

    CardsModule* GetCardsModule() const { return _cardsModule; }
    // Null when the config had no module to look its set up in; the controller then does not
    // complete.
    CardsSet* GetCardsSet() const { return _cardsSet; }

private:
    CardsModule* _cardsModule = nullptr;
    CardsSet* _cardsSet = nullptr;
};

// Keeps the set as a key, which Get resolves through the settings of the module.
struct HasCardsConditionConfig {
    static void Describe(Type<HasCardsConditionConfig>& type);

    HasCardsConditionConfig() = default;
    explicit HasCardsConditionConfig(const HasCardsCondition& condition);
    std::shared_ptr<HasCardsCondition> Get() const;

    CardsModule* cardsModule = nullptr;
    std::string cardsSet;
};

class HasCardsConditionController final : public YesNoControllerOf<HasCardsCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    // There are no steps in between: 0 until completed, then 1.
    double Progress() override { return _completed ? 1 : 0; }
    bool Check() override;
    // Clears the flag only. The stock is looked at again by the next Check or OnStart.
    void Reset() override { _completed = false; }

private:
    bool OnStart() override;
    bool HasCollection();
    bool OwnsCard();
};

}
