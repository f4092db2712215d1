/*
 * Declares a provider that plays adverts without a network and holds the values that shape them.
 * The getters serve the controllers, which see the provider as const, while the base class owns
 * the controllers and answers for their readiness.
 */
#pragma once

#include "engine/scene/Prefab.h"
#include "framework/services/ads/AdsProviderOf.h"
#include "framework/services/ads/simulated/SimulatedControllers.h"

namespace com::Ostavel::HalcyraFramework::inline Ads::DummyAds {

/// Adverts without any service: loads are random delays, and an advert is a panel with a close button.
class DummyAdsProvider final : public AdsProviderOf<InterstitialAdsController, RewardedAdsController> {
public:
    static void Describe(Type<DummyAdsProvider>& type);

    // Loading.
    EAdLoadMode InterstitialLoadMode() const override { return _interstitialLoadMode; }
    EAdLoadMode RewardedLoadMode() const override { return _rewardedLoadMode; }
    const std::string& PreloadInterstitialAdKey() const { return _preloadInterstitialAdKey; }
    const std::string& PreloadRewardedAdKey() const { return _preloadRewardedAdKey; }
    float MinAdLoadDelay() const { return _minAdLoadDelay; }
    // Each load draws its delay between the two bounds, so the defaults give a wait from 1 to 2.
    float MaxAdLoadDelay() const { return _maxAdLoadDelay; }
    // A load succeeds when a random draw is greater than this: at 0.25, a draw of 0.3 loads and
    // one of 0.2 fails.
    float AdLoadFailChance() const { return _adLoadFailChance; }

    // Playing.
    const Prefab& InterstitialAdCanvasPrefab() const { return _interstitialAdCanvasPrefab; }
    const Prefab& RewardedAdCanvasPrefab() const { return _rewardedAdCanvasPrefab; }
    float RewardedAdMinDuration() const { return _rewardedAdMinDuration; }
    float RewardedAdMaxDuration() const { return _rewardedAdMaxDuration; }
    /// Does nothing while impressions are off.
    void RaiseFakeImpression() const;

    void Initialize() override;
    void ShowInterstitialAd(const std::string& adKey) override;
    void ShowRewardedAd(const std::string& adKey, bool giveRewardInstantly) override;
    void CancelRewardedAd() override;
    void CancelInterstitialAd();
    // Answers the caller directly, with no controller and no close event involved.
    void SimulateCloseInterstitial(const AdEndCallback& adEndCallback) override { adEndCallback(true); }

private:
    // The first interstitial is loaded at creation whatever the mode. `PreloadAll` adds a retry
    // after a failed load and a new load as soon as a ready advert is shown.
    EAdLoadMode _interstitialLoadMode = EAdLoadMode::OnRequest;
    // `OnRequest` loads no video before one is asked for. `PreoadFirst` loads one at creation, and
    // `PreloadAll` does so again after each close and retries failed loads.
    EAdLoadMode _rewardedLoadMode = EAdLoadMode::OnRequest;
    std::string _preloadRewardedAdKey = "preloadRewardedAd";
    float _rewardedAdMinDuration = 15;
    float _rewardedAdMaxDuration = 60;
    float _minAdLoadDelay = 1;
    float _maxAdLoadDelay = 2;
    float _adLoadFailChance = 0;
    Prefab _interstitialAdCanvasPrefab;
    Prefab _rewardedAdCanvasPrefab;
};

}
