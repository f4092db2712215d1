/*
 * Defines a rule that is met by a completed purchase, split into shared configuration and a
 * running controller. The condition only names the module to listen to, while progress lives in
 * the controller it creates.
 */
#pragma once

#include "framework/core/rules/conditions/ConditionController.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

class InAppPurchasesModule;

/// The player completes any purchase. One that is delivered later does not count.
class PurchaseCondition final : public ICondition {
public:
    static void Describe(Type<PurchaseCondition>& type);

    // Makes a new controller at each call. This override would hide the base's other overloads,
    // hence the using declaration after it.
    std::shared_ptr<IConditionController> GetController() const override;
    using ICondition::GetController;

    InAppPurchasesModule* GetInAppPurchasesModule() const { return _inAppPurchasesModule; }

private:
    InAppPurchasesModule* _inAppPurchasesModule = nullptr;
};

class PurchaseConditionController final : public YesNoControllerOf<PurchaseCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    // Reads the stored outcome, so asking does not query the store.
    bool Check() override { return _completed; }
    std::string_view DescriptionKey() const override { return "Condition_Purchase_Description"; }

private:
    void Attach() override;
};

}
