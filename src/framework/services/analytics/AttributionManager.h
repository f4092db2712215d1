#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/services/analytics/IAnalyticsProvider.h"

namespace com::Ostavel::HalcyraFramework::inline Analytics {

/// Tells the main and the attribution provider of each completed purchase. Either may be missing.
class AttributionManager final : public Behaviour {
public:
    static void Describe(Type<AttributionManager>& type);

    void SendPurchase(const InAppPurchaseResult& transactionResult);

    // For the attribution provider alone. Without one they do nothing, and the list is null.
    std::shared_ptr<IParametersWrapper> GetParametersWrapper() const;
    void SendEvent(const std::string& name);
    void SendEvent(const std::string& name, const IParametersWrapper& parameters);

private:
    void Start() override;
    std::vector<IAnalyticsProvider*> Providers() const;

    std::shared_ptr<IAnalyticsProvider> _mainProvider;
    std::shared_ptr<IAnalyticsProvider> _facebookProvider;
};

}
