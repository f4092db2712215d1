/*
 * Simulates the life of an advert. A load ends after a random delay, succeeds or fails by chance
 * and then answers the request that waited for it, if there is one. A request for a ready advert
 * opens a panel at once; any other sets a flag and makes sure that a load runs. The panel reports
 * back through `CloseAd`, and a finished video also through `CompleteAd`.
 */
#include "framework/services/ads/simulated/SimulatedControllers.h"

#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "framework/core/log/Log.h"
#include "framework/services/ads/simulated/AdPanels.h"
#include "framework/services/ads/simulated/DummyAdsProvider.h"

namespace com::Ostavel::HalcyraFramework::inline Ads::DummyAds {

AdsController::AdsController(const DummyAdsProvider& provider, EAdLoadMode loadMode, std::string preloadKey)
    : _provider(provider), _loadMode(loadMode), _preloadKey(std::move(preloadKey)) {}

void AdsController::LoadAd() {
    // Marks the load as running and leaves if one already was, so several requests share one load.
    if (std::exchange(_adIsLoading, true))
        return;
    // A request has set its key by now and keeps it; the preload key only fills an empty one.
    if (_currentAdKey.empty())
        _currentAdKey = _preloadKey;
    const float delay = Random::Range(_provider.MinAdLoadDelay(), _provider.MaxAdLoadDelay());
    Routines::After(this, delay, [this] { CompleteLoad(); }).Unpausable();
}

void AdsController::Preload() {
    _currentAdKey = _preloadKey;
    LoadAd();
}

void AdsController::ShowOnceLoaded() {
    _showAdOnReady = true;
    LoadAd();
}

void AdsController::CompleteLoad() {
    // Cleared first, because `AnswerRequest` may start the next load, which `LoadAd` would refuse
    // while this is set.
    _adIsLoading = false;
    const bool loaded = Random::Value() > _provider.AdLoadFailChance();
    if (loaded) {
        SetAdReady(true);
    } else if (PreloadsAll()) {
        _currentAdKey = _preloadKey;
        // The retry only refills the stock. A request that waited for this load is still answered
        // with the failure below.
        Routines::After(this, _provider.AdLoadRetryTime(), [this] { LoadAd(); }).Unpausable();
    } else {
        _currentAdKey.clear();
    }
    // The flag is reset before the answer, so a load started by the answer does not open a second
    // panel by itself.
    if (std::exchange(_showAdOnReady, false))
        AnswerRequest(loaded);
}

RewardedAdsController::RewardedAdsController(const DummyAdsProvider& provider)
    : AdsController(provider, provider.RewardedLoadMode(), provider.PreloadRewardedAdKey()) {
    if (provider.RewardedLoadMode() != EAdLoadMode::OnRequest)
        Preload();
}

void RewardedAdsController::ShowAd(const std::string& adKey, bool giveRewardInstantly) {
    _currentAdKey = adKey;
    _rewarded = false;
    if (giveRewardInstantly) {
        // An instant reward needs no load and no panel: the close event is raised with true before
        // `ShowAd` returns, and no show event comes.
        CompleteAd();
        CloseAd();
    } else {
        IsAdReady() ? ShowPanel() : ShowOnceLoaded();
    }
}

void RewardedAdsController::CompleteAd() {
    _rewarded = true;
    _provider.RaiseFakeImpression();
}

void RewardedAdsController::CloseAd() {
    // Raised before `Preload` replaces the key, so listeners can still read which placement has
    // closed.
    IAdsProvider::OnRewardedAdClose.Raise(_rewarded);
    if (PreloadsAll())
        Preload();
}

void RewardedAdsController::SetAdReady(bool ready) {
    // Compared before the base class stores the new value, so only real changes are logged.
    if (ready != IsAdReady())
        Log::Event("Ad ready change: {0}", ready ? "True" : "False");
    AdsController::SetAdReady(ready);
}

void RewardedAdsController::CompleteLoad() {
    Log::Event("Ad loaded");
    AdsController::CompleteLoad();
}

void RewardedAdsController::AnswerRequest(bool loaded) {
    if (loaded)
        ShowPanel();
}

void RewardedAdsController::ShowPanel() {
    const float duration = Random::Range(_provider.RewardedAdMinDuration(), _provider.RewardedAdMaxDuration());
    // Placed in the persistent scene, so the panel does not depend on the scene being played.
    _provider.RewardedAdCanvasPrefab().Instantiate<RewardedAdPanel>(Scenes::Persistent()).Init(*this, duration);
    // One load pays for one showing: the next request has to wait for a new load.
    SetAdReady(false);
    IAdsProvider::OnRewardedAdShow.Raise();
}

InterstitialAdsController::InterstitialAdsController(const DummyAdsProvider& provider)
    : AdsController(provider, provider.InterstitialLoadMode(), provider.PreloadInterstitialAdKey()) {
    Preload();
}

void InterstitialAdsController::ShowAd(const std::string& adKey) {
    _currentAdKey = adKey;
    if (!IsAdReady())
        return ShowOnceLoaded();
    ShowPanel();
    // `LoadAd` is used and not `Preload`, which would overwrite the key of the advert on screen.
    if (PreloadsAll())
        LoadAd();
}

void InterstitialAdsController::CloseAd() {
    IAdsProvider::OnInterstitialAdClose.Raise();
    _provider.RaiseFakeImpression();
    // Cleared after the events, so their listeners still see the key of the closed advert.
    _currentAdKey.clear();
}

void InterstitialAdsController::AnswerRequest(bool loaded) {
    // A failed load also ends in a close event, so a caller that waits for it can go on.
    if (!loaded)
        return IAdsProvider::OnInterstitialAdClose.Raise();
    ShowPanel();
    // After a request that had to wait, the next advert is loaded in each mode, not only in
    // `PreloadAll`.
    LoadAd();
}

void InterstitialAdsController::ShowPanel() {
    _provider.InterstitialAdCanvasPrefab().Instantiate<InterstitialAdPanel>(Scenes::Persistent()).Initialize(*this);
    SetAdReady(false);
}

}
