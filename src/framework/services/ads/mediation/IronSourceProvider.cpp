/*
 * Starts the mediation service, creates a controller for each active kind of advert and hands
 * requests to them. Outcomes do not come back through these methods: the controllers raise the
 * static events of `IAdsProvider`. The networks are prepared first, then the service starts, and
 * only then do the controllers begin to load.
 */
#include "framework/services/ads/mediation/IronSourceProvider.h"

#include "framework/core/log/Log.h"
#include "framework/core/update/PauseManager.h"

namespace com::Ostavel::HalcyraFramework::inline Ads::IronSrc {

void IronSourceProvider::Describe(Type<IronSourceProvider>& type) {
    type.Extends<AdsProviderOf>()
        .Field("androidAppKey", &IronSourceProvider::_androidAppKey)
        .Field("iosAppKey", &IronSourceProvider::_iosAppKey)
        .Field("networks", &IronSourceProvider::_networks);
}

void IronSourceProvider::Initialize() {
    if (!_initialized)
        InitializeService();
    PauseManager::Instance()->OnPauseChange.Subscribe(
        this, [](bool paused) { Services::Get<IAdsService>().OnApplicationPause(paused); });
}

void IronSourceProvider::Dispose() {
    // `Instance` is asked for only when the manager exists, as it may be gone by the time this
    // runs.
    if (PauseManager::HasInstance())
        PauseManager::Instance()->OnPauseChange.UnsubscribeAll(this);
    // The controllers listen to the service for as long as they live, so destroying them ends
    // that. Later requests find null and are only logged.
    _interstitial.reset();
    _rewarded.reset();
}

void IronSourceProvider::ShowInterstitialAd(const std::string& adKey) {
    Log::Event("Request Interstitial Ad => {0}", adKey);
    if (_interstitial)
        _interstitial->ShowAd(adKey);
}

// The flag for an instant reward is ignored, because the reward here depends on the service's own
// report.
void IronSourceProvider::ShowRewardedAd(const std::string& adKey, bool) {
    Log::Event("Request Rewarded Ad => {0}", adKey);
    if (_rewarded)
        _rewarded->ShowAd(adKey);
}

void IronSourceProvider::CancelRewardedAd() {
    Log::Event("Cancel Rewarded Ad");
    if (_rewarded)
        _rewarded->CancelAd();
}

void IronSourceProvider::SimulateCloseInterstitial(const AdEndCallback& adEndCallback) {
    // The close is simulated only while a controller exists; otherwise the callback is not called
    // either.
    if (!_interstitial)
        return;
    OnInterstitialAdClose.Raise();
    adEndCallback(true);
}

void IronSourceProvider::InitializeService() {
    IAdsService& service = Services::Get<IAdsService>();
    service.SetAdaptersDebug(true);
    for (const auto& network : _networks) {
        network->Initialize();
        network->SetHasUserConsent(false);
    }
    service.Init(_androidAppKey);
    Log::Notice("IronSource initialized!");
    service.ValidateIntegration();

    if (_impressionActive)
        _impressionController = std::make_unique<ImpressionController>();
    if (_interstitialAdsActive) {
        _interstitial = std::make_unique<InterstitialAdsController>();
        // The constructor has already subscribed to the service's reports, so the result of this
        // first load is not missed.
        _interstitial->LoadAd();
    }
    if (_rewardedAdsActive) {
        _rewarded = std::make_unique<RewardedAdsController>();
        _rewarded->LoadAd();
    }
    _initialized = true;
}

}
