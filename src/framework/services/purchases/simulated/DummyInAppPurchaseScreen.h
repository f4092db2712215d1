/*
 * Declares the screen that stands in for a store's purchase dialog, with one action for each
 * simulated outcome.
 */
#pragma once

#include "engine/text/Text.h"
#include "framework/services/purchases/ProductData.h"
#include "platform/services/ServiceFace.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases::Dummy {

class DummyInAppPurchasesProvider;

/// Asks a developer whether a simulated purchase is bought, deferred or cancelled.
class DummyInAppPurchaseScreen final : public ServiceFace {
public:
    static void Describe(Type<DummyInAppPurchaseScreen>& type);

    void Init(DummyInAppPurchasesProvider& provider, const ProductData& product);

    // Each answers and hides.
    void Purchase();
    void DeferredPurchase();
    void Cancel();

private:
    // Takes the provider method to call, so that the three actions share one way of dismissing and
    // answering.
    void Answer(void (DummyInAppPurchasesProvider::*answer)(const ProductData&));
    // Going back counts as cancelling, so the provider still gets an answer.
    void Back() override { Cancel(); }

    Handle<Text> _iapText;
    DummyInAppPurchasesProvider* _provider = nullptr;
    const ProductData* _product = nullptr;
};

}
