/*
 * Passes purchases to whichever of the two providers are set, while named events and parameter
 * lists go through _facebookProvider alone. Start sets up each provider and then ties it to pause
 * changes. Both loops rely on Providers() to leave out a missing one.
 */
#include "framework/services/analytics/AttributionManager.h"

#include "engine/content/Type.h"
#include "engine/core/Application.h"

namespace com::Ostavel::HalcyraFramework::inline Analytics {

void AttributionManager::Describe(Type<AttributionManager>& type) {
    type.Extends<Behaviour>()
        .Field("mainProvider", &AttributionManager::_mainProvider)
        .Field("facebookProvider", &AttributionManager::_facebookProvider);
}

void AttributionManager::SendPurchase(const InAppPurchaseResult& transactionResult) {
    for (IAnalyticsProvider* provider : Providers())
        provider->SendPurchaseEvent(transactionResult);
}

// Callers must check for null before adding parameters, because a missing provider has no list to
// offer.
std::shared_ptr<IParametersWrapper> AttributionManager::GetParametersWrapper() const {
    return _facebookProvider ? _facebookProvider->GetParametersWrapper() : nullptr;
}

void AttributionManager::SendEvent(const std::string& name) {
    if (_facebookProvider)
        _facebookProvider->SendEvent(name);
}

void AttributionManager::SendEvent(const std::string& name, const IParametersWrapper& parameters) {
    if (_facebookProvider)
        _facebookProvider->SendEvent(name, parameters);
}

void AttributionManager::Start() {
    for (IAnalyticsProvider* provider : Providers()) {
        provider->Setup();
        Application::OnPauseChange.Subscribe(provider, &IAnalyticsProvider::OnPause);
    }
}

// Built anew for each call from raw pointers. The shared_ptr fields keep ownership, so the result
// must not outlive this manager.
std::vector<IAnalyticsProvider*> AttributionManager::Providers() const {
    std::vector providers{_mainProvider.get(), _facebookProvider.get()};
    std::erase(providers, nullptr);
    return providers;
}

}
