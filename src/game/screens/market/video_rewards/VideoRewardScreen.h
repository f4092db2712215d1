#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Button;
class PointerTrigger;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {
class TimerActionRewardedModule;
}

namespace com::Ostavel::Mirefold {

class AdView;
class WatchVideoButton;
class WatchVideoRewardedWidget;

/// A popup with an amount that a video multiplies. It cannot be closed from the video's press until its result, so
/// that a watched video is always paid and shown.
class VideoRewardScreen : public TransientScreen {
public:
    static void Describe(Type<VideoRewardScreen>& type);

    void Hide() override;
    void Back() override;

protected:
    // The video.
    /// Leaves the button disabled until the first offer.
    void SetUpVideo(AdView& adView);
    void OfferVideo(std::string adKey);
    virtual void OnVideoPress() {}
    virtual void RewardedAdCallback(bool rewarded) = 0;
    bool IsWatchingVideo() const { return _isWatchingVideo; }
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
    Handle<WatchVideoButton> _watchVideoButton;

private:
    void WatchVideoButton_OnPress();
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
    bool _isWatchingVideo = false;
};

}
