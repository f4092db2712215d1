/*
 * Holds what popups with a video-multiplied amount share: the captions, the celebration, and the
 * rules for when closing is possible. A derived screen calls SetUpVideo first, which forbids
 * closing, and later allows it at once or after a delay. A press on the video button forbids it
 * again, so the derived screen has to allow it anew when the video ends. The close button's
 * enabled state doubles as the record of whether closing is allowed.
 */
#include "game/screens/market/video_rewards/VideoRewardScreen.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerTrigger.h"
#include "game/shell/videos/WatchVideoButton.h"
#include "game/shell/videos/WatchVideoRewardedWidget.h"
#include "kit/buttons/Button.h"
#include "kit/screens/ScreenTransition.h"

namespace com::Ostavel::Mirefold {

void VideoRewardScreen::Describe(Type<VideoRewardScreen>& type) {
    type.Extends<VideoScreen>()
        .Field("rewardText", &VideoRewardScreen::_rewardText)
        .Field("watchVideoRewardedWidget", &VideoRewardScreen::_watchVideoRewardedWidget)
        .Field("watchVideoButtonText", &VideoRewardScreen::_watchVideoButtonText)
        .Field("claimRewardButton", &VideoRewardScreen::_claimRewardButton)
        .Field("rewardedHalo", &VideoRewardScreen::_rewardedHalo)
        .Field("rewardMultiplierPanel", &VideoRewardScreen::_rewardMultiplierPanel)
        .Field("rewardMultiplierText", &VideoRewardScreen::_rewardMultiplierText)
        .Field("rewarderMultipliedTextColor", &VideoRewardScreen::_rewarderMultipliedTextColor)
        .Field("closeButton", &VideoRewardScreen::_closeButton)
        .Field("hideTrigger", &VideoRewardScreen::_hideTrigger);
}

void VideoRewardScreen::SetUpVideo(AdView& adView) {
    VideoScreen::SetUpVideo(adView);
    _watchVideoButton->OnPress.Subscribe(this, &VideoRewardScreen::ForbidClose);
    ForbidClose();
}

void VideoRewardScreen::ShowVideosProgress(TimerActionRewardedModule* module) {
    if (module)
        _watchVideoRewardedWidget->Init(*module);
}

void VideoRewardScreen::WriteVideoMultiplier(float multiplier) {
    _watchVideoButtonText->SetText(Format("x{0}", multiplier));
}

void VideoRewardScreen::WriteWonMultiplier(float multiplier) {
    _rewardMultiplierText->SetText(Format("x{0}", multiplier));
}

void VideoRewardScreen::Celebrate() {
    _rewardedHalo->SetActive(true);
    _rewardMultiplierPanel->SetActive(true);
    _rewardText->SetColor(_rewarderMultipliedTextColor);
    // Swells to 1.2 times and back without end, half a second each way.
    Tweens::Scale(_rewardText, 1.2f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopType::Yoyo);
}

void VideoRewardScreen::SwapVideoForClaim() {
    _watchVideoButton->SetActive(false);
    _claimRewardButton->SetActive(true);
}

void VideoRewardScreen::AllowClose() {
    // A delayed permission can fall due while a video plays. It is dropped, not postponed, so the
    // video's callback has to ask again.
    if (IsWatchingVideo())
        return;
    _hideTrigger->SetComponentEnabled(true);
    _closeButton->SetEnabled(true);
    ScreenTransition::PopIn(_closeButton);
}

void VideoRewardScreen::AllowCloseAfter(float seconds) {
    // At most one permission is pending. A new delay replaces the old one, so the earlier timer
    // cannot allow the close too soon.
    _allowCloseCoroutine.Kill();
    _allowCloseCoroutine = Routines::After(this, seconds, [this] { AllowClose(); });
}

void VideoRewardScreen::ForbidClose() {
    // Kills the pending timer too, so a press on the video within the delay is not undone when the
    // delay runs out.
    DisableClose();
    _closeButton->SetActive(false);
}

bool VideoRewardScreen::IsCloseAllowed() const {
    return _closeButton->Enabled();
}

void VideoRewardScreen::DisableButtons() {
    DisableClose();
    _watchVideoButton->SetEnabled(false);
    _claimRewardButton->SetEnabled(false);
}

void VideoRewardScreen::OnHideStart() {
    // Also stops a pending AllowClose from popping the close button in while the popup leaves.
    DisableButtons();
    _watchVideoRewardedWidget->Hide();
}

void VideoRewardScreen::DisableClose() {
    _allowCloseCoroutine.Kill();
    _hideTrigger->SetComponentEnabled(false);
    _closeButton->SetEnabled(false);
}

}
