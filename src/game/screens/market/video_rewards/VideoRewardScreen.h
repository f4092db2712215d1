#pragma once

#include "game/shell/videos/VideoScreen.h"

namespace com::Ostavel {
class Button;
class PointerTrigger;
class Text;
}

namespace com::Ostavel::Mirefold {

/// A popup with an amount that a video multiplies.
class VideoRewardScreen : public VideoScreen {
public:
    static void Describe(Type<VideoRewardScreen>& type);

protected:
    // The video.
    /// Also takes the close button away, now and at each press.
    void SetUpVideo(AdView& adView);
    /// Does nothing in a scene without the prize for watching videos.
    void ShowVideosProgress(TimerActionRewardedModule* module);

    // What is on show.
    void WriteVideoMultiplier(float multiplier);
    void WriteWonMultiplier(float multiplier);
    /// Lights the amount up, and sets it pulsing.
    void Celebrate();
    void SwapVideoForClaim();

    // The close button and the tap beside the panel, which come and go together.
    void AllowClose();
    void AllowCloseAfter(float seconds);
    void ForbidClose();
    bool IsCloseAllowed() const;
    /// For good, leaving them in sight.
    void DisableButtons();

    void OnHideStart() override;

    Handle<Text> _rewardText;

private:
    void DisableClose();

    Handle<WatchVideoRewardedWidget> _watchVideoRewardedWidget;
    Handle<Text> _watchVideoButtonText;
    Handle<Button> _claimRewardButton;
    Handle<Node> _rewardedHalo;
    Handle<Node> _rewardMultiplierPanel;
    Handle<Text> _rewardMultiplierText;
    Color _rewarderMultipliedTextColor = Color::White();
    Handle<Button> _closeButton;
    Handle<PointerTrigger> _hideTrigger;

    RoutineHandle _allowCloseCoroutine;
};

}
