/*
 * Drives the simulated panels. The rewarded one counts down and tells its controller when the
 * reward is earned, and both kinds report a close only when `Dismiss` returns true.
 */
#include "framework/services/ads/simulated/AdPanels.h"

#include "engine/core/Time.h"
#include "engine/text/Text.h"

namespace com::Ostavel::HalcyraFramework::inline Ads {

void RewardedAdPanel::Describe(Type<RewardedAdPanel>& type) {
    type.Extends<Behaviour>().Field("timer", &RewardedAdPanel::_timer).Action("Close", &RewardedAdPanel::Close);
}

// The duration must be above zero, since `Update` takes zero as finished and would not report the
// completion.
void RewardedAdPanel::Init(DummyAds::RewardedAdsController& controller, float adDuration) {
    _controller = &controller;
    _adTimeLeft = adDuration;
}

void RewardedAdPanel::Close() {
    // Stops the countdown, so a panel closed early cannot earn the reward in a later update.
    _adTimeLeft = 0;
    if (Dismiss() && _controller)
        _controller->CloseAd();
}

void RewardedAdPanel::Update() {
    if (_adTimeLeft <= 0)
        return;
    _adTimeLeft -= Time::Delta();
    _timer->SetText(_adTimeLeft > 0 ? Format("{0:0.0} s.", _adTimeLeft) : "Completed!");
    // With 0.01 left and a step of 0.02 the time becomes -0.01: the reward is reported now, and
    // the check at the top stops the next update from reporting it again.
    if (_adTimeLeft <= 0 && _controller)
        _controller->CompleteAd();
}

void DummyAds::InterstitialAdPanel::Describe(Type<InterstitialAdPanel>& type) {
    type.Extends<Behaviour>().Action("Close", &InterstitialAdPanel::Close);
}

void DummyAds::InterstitialAdPanel::Close() {
    if (Dismiss() && _controller)
        _controller->CloseAd();
}

}
