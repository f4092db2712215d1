#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {
class Button;
class Warning;
}

namespace com::Ostavel::Mirefold {

class AdView;

/// The offer to watch a video for a reward. A player who has bought the adverts away gets the reward at once.
class WatchVideoButton : public Behaviour {
public:
    static void Describe(Type<WatchVideoButton>& type);

    void Setup(AdView& adView, bool enable);
    /// Replaces any earlier offer, and enables the button. After a video that paid, the button stays disabled until
    /// the next offer. The callback is dropped with the button.
    void OfferRewardedAd(std::string adKey, std::function<void(bool rewarded)> rewardedAdCallback);

    /// The press. Does nothing before the first offer.
    void WatchVideo();
    /// The press of a disabled button, where a screen binds it.
    void VideoNotAvailable();

    bool Enabled() const;
    void SetEnabled(bool enabled);

    /// Before the video is asked for. Every video that pays also raises `RewardEvents::OnWatchVideoReward`.
    Event<> OnPress;

private:
    void ShowNoAdsIcon();
    void ShowRewardedAd();
    void RewardedAdCallback(bool reward);

    Handle<Button> _watchVideoButton;
    Handle<Warning> _videoNotAvailableWarning;
    Handle<Node> _noAdsIcon;
    /// Nothing covers the screen meanwhile, so its owner must refuse the back key and other videos.
    float _showAdDelay = 0;

    Handle<AdView> _adView;
    std::string _adKey;
    std::function<void(bool)> _rewardedAdCallback;
};

}
