#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/services/analytics/IAnalyticsProvider.h"

namespace com::Ostavel::HalcyraFramework {
inline namespace Economy {
class CurrencyController;
}
inline namespace Prestige {
class PrestigeModule;
}
}

namespace com::Ostavel::HalcyraFramework::inline Analytics {

/// The way out for every analytics event of a scene. It adds the parameters that all events share.
///
///     const auto parameters = _analytics->GetParametersWrapper();
///     parameters->Add("lantern", key);
///     _analytics->SendEvent("lantern_lit", *parameters);
class AnalyticsManager final : public Behaviour {
public:
    static void Describe(Type<AnalyticsManager>& type);

    std::shared_ptr<IParametersWrapper> GetParametersWrapper() const { return _provider->GetParametersWrapper(); }
    /// Adds to `parameters`, so a list serves one event only.
    void SendEvent(const std::string& name, IParametersWrapper& parameters);
    void SendEvent(const std::string& name) { SendEvent(name, *GetParametersWrapper()); }
    void ChangeScreen(const std::string& screenName, const std::string& screenClass) {
        _provider->ChangeScreen(screenName, screenClass);
    }

    /// "unknown" until the service has said otherwise.
    static std::string InstallReferrer();

    // Where the player is. The game's state sets these.
    static inline std::function<bool()> IsSpecialEvent = [] { return false; };
    static inline std::function<bool()> IsTutorialActive = [] { return false; };

private:
    void OnCreate() override;
    void Start() override;
    void Provider_OnSetup(bool success);
    void SetCommonParams(IParametersWrapper& parameters) const;

    std::shared_ptr<IAnalyticsProvider> _provider;
    PrestigeModule* _prestigeModule = nullptr;
    CurrencyController* _hardCurrency = nullptr;

    static inline std::string _installReferrer;
};

}
