/*
 * Turns the mediation service's reports into load results and into the game's events. A request
 * shows a ready advert at once, or waits on `OnLoadAd` while a load runs. When an advert closes or
 * fails to show, `Close` tells the game first and then loads the next one.
 */
#include "framework/services/ads/mediation/MediationControllers.h"

namespace com::Ostavel::HalcyraFramework::inline Ads::IronSrc {

AdsController::AdsController(EAdKind kind) : _service(Services::Get<IAdsService>()), _kind(kind) {
    Reports().OnReady.Subscribe(this, [this] { OnLoadAd.Raise(true); });
    Reports().OnLoadFail.Subscribe(this, [this] { OnLoadAd.Raise(false); });
    // A failed show is handled like a finished one, so the game gets its close event and a new
    // load begins.
    Reports().OnShowFail.Subscribe(this, [this] {
        OnLoadAd.Raise(false);
        Close();
    });
}

void AdsController::LoadAd() {
    IsAdReady() ? OnLoadAd.Raise(true) : _service.Load(_kind);
}

void AdsController::ShowAd(const std::string& placement) {
    _currentAdKey = placement;
    // Drops an earlier request that still waits. Two requests during one load therefore show a
    // single advert, under the later placement.
    CancelAd();
    if (IsAdReady()) {
        BeforeShow();
        _service.Show(_kind, _currentAdKey);
    } else {
        // Subscribed before loading, because `LoadAd` raises the result at once if an advert has
        // become ready meanwhile.
        OnLoadAd.Subscribe(this, &AdsController::ShowWithLoad);
        LoadAd();
    }
}

void AdsController::Close() {
    ReportClose();
    LoadAd();
}

void AdsController::ShowWithLoad(bool loaded) {
    CancelAd();
    // After a failed load an interstitial request still reports a close, while a rewarded one ends
    // silently.
    loaded ? ShowAd(_currentAdKey) : DropRequest();
}

RewardedAdsController::RewardedAdsController() : AdsController(EAdKind::Rewarded) {
    Reports().OnOpen.Subscribe(this, [] { IAdsProvider::OnRewardedAdShow.Raise(); });
    Reports().OnReward.Subscribe(this, [this] { _rewarded = true; });
    Reports().OnClose.Subscribe(this, [this] {
        // Some networks report the reward just after the close.
        constexpr double waitForReward = 0.2;
        // With a close at 10.0 and the reward at 10.1, `Close` runs at 10.2 and reports true.
        Routines::After(this, waitForReward, [this] { Close(); }).Unpausable();
    });
}

void RewardedAdsController::BeforeShow() {
    IAdsProvider::OnRewardedAdShow.Raise();
    // Clears the reward of the previous video, which would otherwise count for this one even if it
    // is left early.
    _rewarded = false;
}

InterstitialAdsController::InterstitialAdsController() : AdsController(EAdKind::Interstitial) {
    Reports().OnOpen.Subscribe(this, [this] { _isPlaying = true; });
    Reports().OnClose.Subscribe(this, [this] { Close(); });
}

void InterstitialAdsController::ReportClose() {
    // Cleared before the event, so listeners already see `IsPlaying` as false.
    _isPlaying = false;
    IAdsProvider::OnInterstitialAdClose.Raise();
}

ImpressionController::ImpressionController() {
    Services::Get<IAdsService>().OnImpression.Subscribe(this, [](const IAdsService::Impression& impression) {
        IAdsProvider::OnImpression.Raise({"ironSource", impression.adNetwork, impression.instanceName,
                                          impression.adUnit, "USD", impression.revenue});
    });
}

}
