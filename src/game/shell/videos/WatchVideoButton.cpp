/*
 * Runs one offer of a rewarded video at a time. An offer stores a key and a callback and enables
 * the button; a press disables it, raises OnPress and, at once or after the set delay, asks for
 * the advert. With adverts bought off, the request is skipped and counts as watched. Both routes
 * end in RewardedAdCallback, which tells the offering screen the result. Setup must come before
 * the first press, because it supplies the AdView.
 */
#include "game/shell/videos/WatchVideoButton.h"

#include "framework/core/persistence/SaveTransaction.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/videos/AdView.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/videos/RewardEvents.h"
#include "kit/buttons/Button.h"
#include "kit/screens/Warning.h"

namespace com::Ostavel::Mirefold {

void WatchVideoButton::Describe(Type<WatchVideoButton>& type) {
    type.Extends<Behaviour>()
        .Field("watchVideoButton", &WatchVideoButton::_watchVideoButton)
        .Field("videoNotAvailableWarning", &WatchVideoButton::_videoNotAvailableWarning)
        .Field("noAdsIcon", &WatchVideoButton::_noAdsIcon)
        .Field("showAdDelay", &WatchVideoButton::_showAdDelay)
        .Action("WatchVideo", &WatchVideoButton::WatchVideo)
        .Action("VideoNotAvailable", &WatchVideoButton::VideoNotAvailable);
}

void WatchVideoButton::Setup(AdView& adView, bool enable) {
    _adView = &adView;
    _noAdsIcon->SetActive(GameStateManager::NoAds());
    // Drops the subscription of an earlier Setup, so that a repeated call does not leave two.
    GameStateManager::OnNoAdsChange.UnsubscribeAll(this);
    GameStateManager::OnNoAdsChange.Subscribe(this, &WatchVideoButton::ShowNoAdsIcon);
    SetEnabled(enable);
}

void WatchVideoButton::OfferRewardedAd(std::string adKey, std::function<void(bool)> rewardedAdCallback) {
    _adKey = std::move(adKey);
    _rewardedAdCallback = std::move(rewardedAdCallback);
    SetEnabled(true);
}

void WatchVideoButton::WatchVideo() {
    if (!_rewardedAdCallback)
        return;
    GameAudioController::Instance()->PlayGenericButtonSound();
    // Disabled before the delay starts, so a second press cannot ask for a second video meanwhile.
    SetEnabled(false);
    OnPress.Raise();
    if (_showAdDelay > 0)
        Routines::After(this, _showAdDelay, [this] { ShowRewardedAd(); });
    else
        ShowRewardedAd();
}

void WatchVideoButton::VideoNotAvailable() {
    GameAudioController::Instance()->PlayWarningSound();
    _videoNotAvailableWarning->Show();
}

bool WatchVideoButton::Enabled() const {
    return _watchVideoButton->Enabled();
}

void WatchVideoButton::SetEnabled(bool enabled) {
    _watchVideoButton->SetEnabled(enabled);
}

void WatchVideoButton::ShowNoAdsIcon() {
    // Only ever turns the icon on; hiding it is left to Setup.
    if (GameStateManager::NoAds())
        _noAdsIcon->SetActive(true);
}

void WatchVideoButton::ShowRewardedAd() {
    if (GameStateManager::NoAds())
        RewardedAdCallback(true);
    else
        _adView->ShowRewardedAd(_adKey, WhileAlive(this, [this](bool reward) { RewardedAdCallback(reward); }));
}

void WatchVideoButton::RewardedAdCallback(bool reward) {
    // The video's count and record land with what it pays at once, as one change.
    SaveTransaction watched;
    // Without a reward the same offer stays open: key and callback are still stored, so enabling
    // the button is enough for another try.
    if (reward)
        RewardEvents::OnWatchVideoReward.Raise();
    else
        SetEnabled(true);
    // A copy, because the screen may make its next offer from inside it.
    const auto callback = _rewardedAdCallback;
    callback(reward);
}

}
