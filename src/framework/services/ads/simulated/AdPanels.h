/*
 * Declares the panels that play the part of real adverts. A controller creates one from a prefab
 * and at once hands itself over, and the panel later reports back to it. The back action does the
 * same as the close button.
 */
#pragma once

#include "framework/services/ads/simulated/SimulatedControllers.h"
#include "platform/services/ServiceFace.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline Ads {

/// A simulated video: a countdown that earns the reward, and a close button.
class RewardedAdPanel final : public ServiceFace {
public:
    static void Describe(Type<RewardedAdPanel>& type);

    void Init(DummyAds::RewardedAdsController& controller, float adDuration);
    void Close();

private:
    void Update() override;
    void Back() override { Close(); }

    Handle<Text> _timer;
    // Empty until `Init`, so it is tested before each use.
    Handle<DummyAds::RewardedAdsController> _controller;
    float _adTimeLeft = 0;
};

namespace DummyAds {

// A simulated interstitial. It has no countdown and nothing to earn, so it can be closed straight
// away.
class InterstitialAdPanel final : public ServiceFace {
public:
    static void Describe(Type<InterstitialAdPanel>& type);

    void Initialize(InterstitialAdsController& controller) { _controller = &controller; }
    void Close();

private:
    void Back() override { Close(); }

    Handle<InterstitialAdsController> _controller;
};

}

}
