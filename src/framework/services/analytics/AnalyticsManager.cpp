/*
 * Routes a scene's analytics events to one provider, adding the shared parameters to the caller's
 * own list just before it is sent. OnCreate asks for the install referrer, and Start then sets the
 * provider up, whose success leads to the record of client versions. The referrer is static, so it
 * is shared by all instances and its callback needs none of them.
 */
#include "framework/services/analytics/AnalyticsManager.h"

#include "engine/core/Application.h"
#include "framework/production/economy/CurrencyController.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "platform/device/CrashReport.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/services/referrer/IInstallReferrerService.h"

namespace com::Ostavel::HalcyraFramework::inline Analytics {

void AnalyticsManager::Describe(Type<AnalyticsManager>& type) {
    type.Extends<Behaviour>()
        .Field("provider", &AnalyticsManager::_provider)
        .Optional("prestigeModule", &AnalyticsManager::_prestigeModule)
        .Optional("hardCurrency", &AnalyticsManager::_hardCurrency);
}

void AnalyticsManager::SendEvent(const std::string& name, IParametersWrapper& parameters) {
    SetCommonParams(parameters);
    _provider->SendEvent(name, parameters);
}

std::string AnalyticsManager::InstallReferrer() {
    // Only a fully blank referrer is replaced: " \n" gives "unknown", while " abc" comes back
    // untrimmed.
    const bool isBlank = _installReferrer.find_first_not_of(" \t\r\n") == std::string::npos;
    return isBlank ? "unknown" : _installReferrer;
}

void AnalyticsManager::OnCreate() {
    Services::Get<IInstallReferrerService>().GetDetails(
        {nullptr, [](InstallReferrerDetails details) { _installReferrer = details.installReferrer; }});
}

void AnalyticsManager::Start() {
    Application::OnPauseChange.Subscribe(this, [this](bool paused) { _provider->OnPause(paused); });
    // Subscribe before Setup, since a provider that is already connected raises OnSetup inside
    // that call.
    _provider->OnSetup.SubscribeOnce(this, &AnalyticsManager::Provider_OnSetup);
    _provider->Setup();
}

void AnalyticsManager::Provider_OnSetup(bool success) {
    if (!success)
        return;
    const std::string firstKey = "client_version_first";
    const std::string lastKey = "client_version_last";
    const std::string firstVersion = Preferences::GetString(firstKey, Device::Version());
    // Must be read before the current version overwrites it. Installed at 1.0 and updated to 1.2,
    // the first run of 1.2 reads 1.0 in both places, keeps 1.0 as the first and stores 1.2 as the
    // last.
    const std::string previousVersion = Preferences::GetString(lastKey, "New install");
    Preferences::SetString(firstKey, firstVersion);
    Preferences::SetString(lastKey, Device::Version());
    Preferences::Save();

    CrashReport::SetMetadata(firstKey, firstVersion);
    CrashReport::SetMetadata(lastKey, previousVersion);
    _provider->SetUserProperty(firstKey, firstVersion);
}

// Runs after the caller's parameters are in, so a caller that already used one of these names
// makes Add throw and the event is not sent.
void AnalyticsManager::SetCommonParams(IParametersWrapper& parameters) const {
    if (_hardCurrency)
        parameters.Add("hard_currency_balance", std::floor(_hardCurrency->Value()));
    parameters.Add("is_special_event", IsSpecialEvent());
    parameters.Add("is_tutorial", IsTutorialActive());
    if (_prestigeModule && _prestigeModule->IsSetup())
        parameters.Add("level", _prestigeModule->Controller().PrestigesCount());
    parameters.Add("install_source", InstallReferrer());
}

}
