/*
 * Takes rewarded and interstitial adverts through one shared course. `Begin` raises the overlay
 * and stores the request, `SetFrozen` pauses the game, and a provider event or the timeout ends
 * the wait. The ending handlers stop listening, unfreeze and leave the answer with `AnswerOnHide`,
 * so the caller hears back once the overlay hides. The time of the last advert is static and so
 * shared by all instances.
 */
#include "game/shell/videos/AdView.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/core/modules/ModulesManager.h"
#include "framework/core/update/UpdateManager.h"
#include "framework/services/ads/AdsModule.h"
#include "game/shell/videos/RequestAdScreen.h"
#include "game/state/player/FtueStateController.h"
#include "game/state/player/GameStateManager.h"
#include "platform/device/Device.h"

namespace com::Ostavel::Mirefold {
namespace {

// Counted from the end of the last advert: one that ended at 300 allows an interstitial from 420
// on. The timer starts at -120, so the spacing does not hold back the first.
constexpr double interstitialSpacing = 120;

}

void AdView::Describe(Type<AdView>& type) {
    type.Extends<Behaviour>()
        .Field("adsModule", &AdView::_adsModule)
        .FromScene("requestAdView", &AdView::_requestAdView)
        .Field("timeoutDuration", &AdView::_timeoutDuration)
        .Field("rewardOnTimeout", &AdView::_rewardOnTimeout);
}

void AdView::ShowRewardedAd(std::string adKey, RewardedCallback callback) {
    RequestAdScreen& overlay = Begin(adKey, std::move(callback));
    ReleaseMemory();
    if (!Device::IsInternetReachable()) {
        // The answer is attached before the failure panel opens and arrives when that panel is
        // closed; the game is not frozen on this path.
        AnswerOnHide(false);
        overlay.ShowRequestFail(RequestAdScreen::ConnectionFailTerm);
        return;
    }
    SetFrozen(true);
    IAdsProvider::OnRewardedAdClose.Subscribe(this, &AdView::RewardedAdClose);
    IAdsProvider::OnRewardedAdShow.Subscribe(this, &AdView::RewardedAdStart);
    // Started after the freeze, whose `PauseAll` would otherwise catch this routine and the
    // overlay's countdown.
    _requestTimeout = Routines::After(this, _timeoutDuration, [this] { RewardAdTimeout(); });
    overlay.StartAdRequest(Time::Real() + _timeoutDuration);
    // Last, because the provider may answer from inside the call.
    _adsModule->Controller().ShowRewardedAd(adKey, false);
}

void AdView::TryShowInterstitialAd(std::string adKey, Callback callback) {
    if (!MayShowInterstitial()) {
        callback();
        return;
    }
    Begin(adKey, [callback](bool) { callback(); });
    SetFrozen(true);
    ReleaseMemory();
    IAdsProvider::OnInterstitialAdClose.Subscribe(this, &AdView::InterstitialAdClose);
    _adsModule->Controller().ShowInterstitialAd(adKey);
}

void AdView::Start() {
    IAdsProvider::OnImpression.Subscribe(this, [this](const ImpressionData& data) {
        OnImpression.Raise(_request ? _request->adKey : std::string(), data);
    });
}

/// The update managers go with the scene; routines and tweens may outlive it.
void AdView::OnDestroy() {
    if (_isFrozen) {
        Tweens::ResumeAll();
        Routines::ResumeAll();
    }
}

bool AdView::MayShowInterstitial() const {
    return Time::Real() - _interstitialTimer >= interstitialSpacing && !GameStateManager::NoAds() &&
           FtueStateController::FinishedTutorial() && Device::IsInternetReachable();
}

RequestAdScreen& AdView::Begin(std::string adKey, RewardedCallback callback) {
    // First, because showing sees off an overlay that is still hiding, which answers its own request.
    RequestAdScreen& overlay = _requestAdView->Show();
    // Clears the listeners, timeout and freeze of a request that is being replaced, so a late
    // event from it cannot end the new one.
    StopListening();
    SetFrozen(false);
    _request = std::make_shared<Request>(Request{std::move(adKey), std::move(callback)});
    return overlay;
}

/// An advert is heavy on a phone: what nothing holds any more goes before it, also when there is no connection.
void AdView::ReleaseMemory() {
    ModulesManager::OnUnloadUnusedAssets.Raise();
}

void AdView::StopListening() {
    IAdsProvider::OnRewardedAdShow.UnsubscribeAll(this);
    IAdsProvider::OnRewardedAdClose.UnsubscribeAll(this);
    IAdsProvider::OnInterstitialAdClose.UnsubscribeAll(this);
    _requestTimeout.Kill();
}

void AdView::AnswerOnHide(bool rewarded, std::function<void(const std::string&)> report) {
    // Something that closes every screen may have taken the overlay away.
    _requestAdView->Show().OnHide.SubscribeOnce(this, [this, request = _request, rewarded, report] {
        if (report)
            report(request->adKey);
        request->callback(rewarded);
        // The callback may have begun another request, which must not be cleared here. The
        // captured pointer keeps the old one alive until it is answered.
        if (_request == request)
            _request.reset();
    });
}

void AdView::SetFrozen(bool frozen) {
    // Repeated calls with the same state do nothing, so the ending handlers can unfreeze without
    // checking.
    if (std::exchange(_isFrozen, frozen) == frozen)
        return;
    frozen ? Routines::PauseAll() : Routines::ResumeAll();
    frozen ? Tweens::PauseAll() : Tweens::ResumeAll();
    UpdateManager::Instance()->SetComponentEnabled(!frozen);
    LateUpdateManager::Instance()->SetComponentEnabled(!frozen);
}

void AdView::RewardedAdStart() {
    IAdsProvider::OnRewardedAdShow.UnsubscribeAll(this);
    // Once the video has started, its length must not count against the time allowed for loading.
    _requestTimeout.Kill();
    if (_requestAdView->IsVisible())
        _requestAdView->Screen().EndTimeout();
}

void AdView::RewardedAdClose(bool rewarded) {
    // Ends the timeout and countdown here too, in case the close comes without a show event before
    // it.
    RewardedAdStart();
    StopListening();
    SetFrozen(false);
    _interstitialTimer = Time::Real();
    // Attached before `Hide`, since a hide that finished at once would otherwise go unheard. The
    // completion event is raised before the caller's callback.
    AnswerOnHide(rewarded,
                 [rewarded](const std::string& adKey) { OnAdCompleted.Raise(adKey, RewardedAdTypeKey, rewarded); });
    _requestAdView->Hide();
}

void AdView::RewardAdTimeout() {
    // Before cancelling, so that a close event raised by the cancellation cannot answer the
    // request a second time.
    StopListening();
    _adsModule->Controller().CancelRewardedAd();
    SetFrozen(false);
    _interstitialTimer = Time::Real();
    AnswerOnHide(_rewardOnTimeout);
    // The overlay stays up until the player closes the panel, and the callback waits for that.
    // With `_rewardOnTimeout` set it then receives true, although `OnAdFail` is raised right away.
    _requestAdView->Screen().ShowRequestFail(_rewardOnTimeout ? "AdRequest_TimeoutRewarded" : "AdRequest_Timeout");
    OnAdFail.Raise(_request->adKey, RewardedAdTypeKey);
}

void AdView::InterstitialAdClose() {
    StopListening();
    SetFrozen(false);
    AnswerOnHide(true, [](const std::string& adKey) {
        _interstitialTimer = Time::Real();
        OnAdCompleted.Raise(adKey, InterstitialAdTypeKey, true);
    });
    _requestAdView->Hide();
}

}
