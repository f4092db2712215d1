/*
 * Answers questions about readiness and current keys from two owned controllers, so a concrete
 * provider adds only their creation and the showing and cancelling. The flags are settings, while
 * the controllers exist only after the provider has made them, and the methods here allow for that
 * gap.
 */
#pragma once

#include "engine/content/Resources.h"
#include "framework/services/ads/IAdsProvider.h"

namespace com::Ostavel::HalcyraFramework::inline Ads {

/// A provider made of one controller for each kind of advert. A kind that is not active has none.
template <class TInterstitial, class TRewarded>
class AdsProviderOf : public Asset, public IAdsProvider {
public:
    static void Describe(Type<AdsProviderOf>& type) {
        type.Field("impressionActive", &AdsProviderOf::_impressionActive)
            .Field("interstitialAdsActive", &AdsProviderOf::_interstitialAdsActive)
            .Field("rewardedAdsActive", &AdsProviderOf::_rewardedAdsActive)
            .Field("preloadInterstitialAdKey", &AdsProviderOf::_preloadInterstitialAdKey)
            .Field("adLoadRetryTime", &AdsProviderOf::_adLoadRetryTime);
    }

    // Reports the setting, so it can be true while there is no controller yet.
    bool InterstitialAdsActive() const final { return _interstitialAdsActive; }
    bool RewardedAdsActive() const final { return _rewardedAdsActive; }
    // False, not an error, while the controller is missing. The keys below are empty in the same
    // case.
    bool IsRewardedAdReady() const final { return _rewarded && _rewarded->IsAdReady(); }
    bool IsInterstitialAdReady() const final { return _interstitial && _interstitial->IsAdReady(); }
    std::string CurrentInterstitialAdKey() const final { return _interstitial ? _interstitial->CurrentAdKey() : ""; }
    std::string CurrentRewardedAdKey() const final { return _rewarded ? _rewarded->CurrentAdKey() : ""; }
    float AdLoadRetryTime() const { return _adLoadRetryTime; }

    void SimulateCloseRewardedAd(const AdEndCallback& adEndCallback) final {
        // Without a controller neither the event nor the callback follows.
        if (!_rewarded)
            return;
        // Raises the event of a real close, so its listeners also react to a simulated one.
        OnRewardedAdClose.Raise(true);
        adEndCallback(true);
    }

protected:
    bool _impressionActive = true;
    bool _interstitialAdsActive = true;
    bool _rewardedAdsActive = true;
    std::string _preloadInterstitialAdKey = "preloadInterstitialAd";
    float _adLoadRetryTime = 5;

    // Each controller type must have `IsAdReady` and `CurrentAdKey`, since the methods above call
    // them.
    std::unique_ptr<TInterstitial> _interstitial;
    std::unique_ptr<TRewarded> _rewarded;
};

}
