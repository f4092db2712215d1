/*
 * Holds a screen open while its video is under way. The button's press sets the flag behind
 * `IsBusy`, the advert's answer clears it, and in between `Hide` does nothing and `Back` plays a
 * warning.
 */
#include "game/shell/videos/VideoScreen.h"

#include "game/shell/audio/GameAudioController.h"
#include "game/shell/videos/WatchVideoButton.h"

namespace com::Ostavel::Mirefold {

void VideoScreen::Describe(Type<VideoScreen>& type) {
    type.Extends<ScreenBehaviour>().Field("watchVideoButton", &VideoScreen::_watchVideoButton);
}

void VideoScreen::Hide() {
    if (!IsBusy())
        TransientScreen::Hide();
}

void VideoScreen::Back() {
    IsBusy() ? GameAudioController::Instance()->PlayWarningSound() : Hide();
}

void VideoScreen::SetUpVideo(AdView& adView) {
    _watchVideoButton->Setup(adView, false);
    _watchVideoButton->OnPress.Subscribe(this, [this] {
        _isWatchingVideo = true;
        OnVideoPress();
    });
}

void VideoScreen::OfferVideo(std::string adKey) {
    _watchVideoButton->OfferRewardedAd(std::move(adKey), [this](bool rewarded) {
        // Cleared before the callback, so that an override can close the screen from there.
        _isWatchingVideo = false;
        RewardedAdCallback(rewarded);
    });
}

}
