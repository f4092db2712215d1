/*
 * Declares the restart action and the purchase condition for recipes, with the two controllers
 * that can serve the condition. Both rules name their module directly and leave the work to
 * controllers made on request. The controllers share the condition's settings and differ in which
 * recipes they count and how they describe themselves.
 */
#pragma once

#include "framework/core/rules/IAction.h"
#include "framework/core/rules/conditions/CountingCondition.h"
#include "framework/production/improvements/GeneralImprovementsModule.h"

namespace com::Ostavel::HalcyraFramework::inline GeneralImprovements {

/// Takes all recipes away from the next load on.
class RestartGeneralImprovementsAction : public IAction {
public:
    static void Describe(Type<RestartGeneralImprovementsAction>& type);
    // The controller checks that the module is ready when it executes, not when it is created.
    std::shared_ptr<IActionController> GetController() const override;

    GeneralImprovementsModule* GetGeneralImprovementsModule() const { return _generalImprovementsModule; }

private:
    GeneralImprovementsModule* _generalImprovementsModule = nullptr;
};

/// A number of recipes is bought while the condition runs: any, or those for one shop alone.
class GeneralImprovementPurchaseCondition : public CountingCondition {
public:
    static void Describe(Type<GeneralImprovementPurchaseCondition>& type);

    GeneralImprovementsModule* GetGeneralImprovementsModule() const { return _generalImprovementsModule; }
    /// Null for any recipe.
    GeneratorModel* GetGenerator() const { return _generator; }

private:
    // Gives the controller for a single generator when one is set, and otherwise the one that
    // counts any recipe.
    std::shared_ptr<CountingConditionController> CreateController() const override;

    GeneralImprovementsModule* _generalImprovementsModule = nullptr;
    // Optional in the stored data, so null is a normal setting and not a failed lookup.
    GeneratorModel* _generator = nullptr;
};

// Counts recipes whatever their target, including those that apply to all generators at once.
class AllGeneralImprovementsPurchaseConditionController
    : public CountingControllerOf<GeneralImprovementPurchaseCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override { return "Condition_PurchaseImproveGenerator_Description_All"; }

private:
    void Attach() override;
};

// Counts only recipes aimed at the chosen generator. It must not be created for a condition
// without one, since its description asks that generator for its name.
class GeneralImprovementPurchaseConditionController : public CountingControllerOf<GeneralImprovementPurchaseCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override { return "Condition_PurchaseImproveGenerator_Description"; }
    std::string Description() const override;

private:
    void Attach() override;
    // Called for each applied recipe; adds 1 when the target's model is the condition's generator.
    void CountIfForGenerator(const Improvement& applied);
};

}
