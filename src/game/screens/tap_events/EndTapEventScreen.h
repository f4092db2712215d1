/*
 * The screen holds the finished tap event from Setup until another replaces it, while its view
 * supplies the scene objects the screen works with: the ad view, the tap events view and an
 * optional module for watched videos.
 */
#pragma once

#include "game/screens/market/video_rewards/VideoRewardScreen.h"

namespace com::Ostavel {
class Image;
}

namespace com::Ostavel::HalcyraFramework::inline TapEvents {
class TapEvent;
}

namespace com::Ostavel::Mirefold {

class EndTapEventView;
class TapEventsView;

/// Shows what the taps won, offers a video to multiply it, and pays it when it closes.
class EndTapEventScreen : public VideoRewardScreen {
public:
    // Used both when the screen has opened and after a video that gave no reward.
    static constexpr float ALLOW_CLOSE_DELAY = 0.5f;

    static void Describe(Type<EndTapEventScreen>& type);

    EndTapEventView& Context() const;
    // Call before the view is shown, since the show and hide handlers use the event without a
    // test.
    void Setup(TapEvent& tapEvent);

private:
    void OnSetup() override;
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnHideEnd() override;
    void RewardedAdCallback(bool rewarded) override;

    // Reads the amount from the event each time, so it has to be called again after the reward
    // changes.
    void WriteReward();

    Handle<Image> _characterImage;
    Handle<Text> _rewardTitleText;
    Handle<Text> _tapsCounterText;
    Handle<Text> _recordText;

    // Empty until Setup.
    std::shared_ptr<TapEvent> _tapEvent;
};

class EndTapEventView : public ViewOf<EndTapEventScreen> {
public:
    EndTapEventView() : ViewOf({.camera = ViewOptions::Camera::Untouched}) {}
    static void Describe(Type<EndTapEventView>& type);

    /// Null in a scene without the prize for watching videos.
    TimerActionRewardedModule* WatchVideoRewardedModule() const { return _watchVideoRewardedModule; }
    TapEventsView& GetTapEventsView() const;
    AdView& GetAdView() const;

private:
    TimerActionRewardedModule* _watchVideoRewardedModule = nullptr;
    Handle<TapEventsView> _tapEventsView;
    Handle<AdView> _adView;
};

}
