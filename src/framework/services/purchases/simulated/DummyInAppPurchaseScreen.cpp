/*
 * Shows a simulated purchase by its product id and passes the developer's choice to the provider.
 * Init must come first, since it sets the provider and product that the three actions use. Each
 * action hands Answer a different provider method.
 */
#include "framework/services/purchases/simulated/DummyInAppPurchaseScreen.h"

#include "framework/services/purchases/simulated/DummyInAppPurchasesProvider.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases::Dummy {

void DummyInAppPurchaseScreen::Describe(Type<DummyInAppPurchaseScreen>& type) {
    type.Extends<Behaviour>()
        .Field("iapText", &DummyInAppPurchaseScreen::_iapText)
        .Action("Purchase", &DummyInAppPurchaseScreen::Purchase)
        .Action("DeferredPurchase", &DummyInAppPurchaseScreen::DeferredPurchase)
        .Action("Cancel", &DummyInAppPurchaseScreen::Cancel);
}

void DummyInAppPurchaseScreen::Init(DummyInAppPurchasesProvider& provider, const ProductData& product) {
    // Both are kept as plain pointers, so they must stay valid until the screen is answered.
    _provider = &provider;
    _product = &product;
    _iapText->SetText(product.Id());
}

void DummyInAppPurchaseScreen::Purchase() {
    Answer(&DummyInAppPurchasesProvider::ProcessPurchase);
}

void DummyInAppPurchaseScreen::DeferredPurchase() {
    Answer(&DummyInAppPurchasesProvider::DeferredPurchase);
}

void DummyInAppPurchaseScreen::Cancel() {
    Answer(&DummyInAppPurchasesProvider::CancelPurchase);
}

void DummyInAppPurchaseScreen::Answer(void (DummyInAppPurchasesProvider::*answer)(const ProductData&)) {
    // The screen is dismissed before the provider is told, and if Dismiss returns false the choice
    // is dropped.
    if (Dismiss())
        (_provider->*answer)(*_product);
}

}
