#pragma once

#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/shell/links/SidePanelLink.h"

namespace com::Ostavel {
class Slider;
class Text;
}

namespace com::Ostavel::Mirefold {

class WatchAdsRewardedIcon;
class WatchVideoRewardedView;

/// The link to the prize for watching videos. It shows how near that is, and goes when the day's prizes are taken.
class WatchAdsRewardedSidePanelLink final : public SidePanelLink {
public:
    static void Describe(Type<WatchAdsRewardedSidePanelLink>& type);
    void ShowWatchVideoRewarded();

    static inline Event<> OnInteract;

private:
    void Reveal() override;
    void UpdateStatus();

    TimerActionRewardedModule* _watchVideoRewardedModule = nullptr;
    Handle<WatchVideoRewardedView> _watchVideoRewardedView;
    Handle<Slider> _progressSlider;
    Handle<Node> _fullSliderPanel;
    Handle<Text> _progressText;
    Handle<WatchAdsRewardedIcon> _watchAdsRewardedIcon;
    Handle<Node> _notifyIcon;
};

}
