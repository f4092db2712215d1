#pragma once

#include "game/screens/market/video_rewards/VideoRewardScreen.h"

namespace com::Ostavel {
class SwingingBar;
}

namespace com::Ostavel::HalcyraFramework::inline DynamicInteractiveElements {
class DynamicInteractiveElement;
}

namespace com::Ostavel::Mirefold {

class DynamicInteractiveElementRewardView;

/// Offers a video to multiply a caught prize, by whatever the swinging bar shows at the press. The prize itself does
/// the paying, once it is told the multiplier.
class DynamicInteractiveElementRewardScreen : public VideoRewardScreen {
public:
    static constexpr float ALLOW_CLOSE_DELAY = 0.25f;

    static void Describe(Type<DynamicInteractiveElementRewardScreen>& type);

    DynamicInteractiveElementRewardView& Context() const;
    /// `onEnd` gets 1 once the popup has closed: the extra of a video is paid as the video ends.
    void Setup(DynamicInteractiveElement& element, std::function<void(float)> onEnd);

private:
    void OnSetup() override;
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnClosed() override { _onEnd(1); }
    void OnVideoPress() override;
    void RewardedAdCallback(bool rewarded) override;

    float OfferedMultiplier() const;
    void WriteReward();

    Handle<Text> _titleText;
    /// Without one the multiplier is the prize's own.
    Handle<SwingingBar> _videoValueSwingingBar;

    Handle<DynamicInteractiveElement> _dynamicInteractiveElement;
    std::function<void(float)> _onEnd;
    /// From the first press on, so that a retry plays for the same value.
    bool _isBarFrozen = false;
};

/// Opens the popup for each caught prize that comes with the offer of a video.
class DynamicInteractiveElementRewardView : public ViewOf<DynamicInteractiveElementRewardScreen> {
public:
    static void Describe(Type<DynamicInteractiveElementRewardView>& type);

    TimerActionRewardedModule* WatchVideoRewardedModule() const { return _watchVideoRewardedModule; }
    AdView& GetAdView() const;

private:
    void Start() override;
    void Element_OnCanShowAdReward(DynamicInteractiveElement& element, std::function<void(float)> onEnd);

    TimerActionRewardedModule* _watchVideoRewardedModule = nullptr;
    Handle<AdView> _adView;
};

}
