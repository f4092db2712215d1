/*
 * Loads the settings of the simulated adverts, creates a controller for each active kind and
 * passes requests on. The controllers refer back to this provider for delays, durations and
 * prefabs, and ask it to raise the fake impressions.
 */
#include "framework/services/ads/simulated/DummyAdsProvider.h"

namespace com::Ostavel::HalcyraFramework::inline Ads::DummyAds {

void DummyAdsProvider::Describe(Type<DummyAdsProvider>& type) {
    using Self = DummyAdsProvider;
    type.Extends<AdsProviderOf>()
        .Field("interstitialLoadMode", &Self::_interstitialLoadMode)
        .Field("rewardedLoadMode", &Self::_rewardedLoadMode)
        .Field("preloadRewardedAdKey", &Self::_preloadRewardedAdKey)
        .Field("rewardedAdMinDuration", &Self::_rewardedAdMinDuration)
        .Field("rewardedAdMaxDuration", &Self::_rewardedAdMaxDuration)
        .Field("minAdLoadDelay", &Self::_minAdLoadDelay)
        .Field("maxAdLoadDelay", &Self::_maxAdLoadDelay)
        .Field("adLoadFailChance", &Self::_adLoadFailChance)
        .Field("interstitialAdCanvasPrefab", &Self::_interstitialAdCanvasPrefab)
        .Field("rewardedAdCanvasPrefab", &Self::_rewardedAdCanvasPrefab);
}

void DummyAdsProvider::RaiseFakeImpression() const {
    // The revenue is 0, so a total of earnings stays unchanged.
    if (_impressionActive)
        OnImpression.Raise({"dummy", "dummySource", "dummyUnitName", "dummyCurrency", "USD", 0.0});
}

// The load modes and preload keys are copied into the controllers here, so later changes to them
// have no effect. Delays, durations and the fail chance are read anew at each use.
void DummyAdsProvider::Initialize() {
    if (_interstitialAdsActive)
        _interstitial = std::make_unique<InterstitialAdsController>(*this);
    if (_rewardedAdsActive)
        _rewarded = std::make_unique<RewardedAdsController>(*this);
}

void DummyAdsProvider::ShowInterstitialAd(const std::string& adKey) {
    if (_interstitial)
        _interstitial->ShowAd(adKey);
}

void DummyAdsProvider::ShowRewardedAd(const std::string& adKey, bool giveRewardInstantly) {
    if (_rewarded)
        _rewarded->ShowAd(adKey, giveRewardInstantly);
}

// Only the waiting request is withdrawn. The load itself runs on, and its advert can serve the
// next request at once.
void DummyAdsProvider::CancelRewardedAd() {
    if (_rewarded)
        _rewarded->CancelAd();
}

void DummyAdsProvider::CancelInterstitialAd() {
    if (_interstitial)
        _interstitial->CancelAd();
}

}
