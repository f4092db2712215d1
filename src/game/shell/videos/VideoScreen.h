#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {
class TimerActionRewardedController;
class TimerActionRewardedModule;
}

namespace com::Ostavel::Mirefold {

class AdView;
class WatchVideoButton;
class WatchVideoRewardedWidget;

/// A screen with a video button. It cannot be closed from the video's press until its result, so that a watched video
/// is always paid and shown.
class VideoScreen : public TransientScreen {
public:
    static void Describe(Type<VideoScreen>& type);

    void Hide() override;
    void Back() override;

protected:
    /// Leaves the button disabled until the first offer.
    void SetUpVideo(AdView& adView);
    void OfferVideo(std::string adKey);
    virtual void OnVideoPress() {}
    virtual void RewardedAdCallback(bool rewarded) = 0;

    bool IsWatchingVideo() const { return _isWatchingVideo; }
    /// Whether closing is refused.
    virtual bool IsBusy() const { return _isWatchingVideo; }

    Handle<WatchVideoButton> _watchVideoButton;

private:
    bool _isWatchingVideo = false;
};

template <class TView>
class VideoScreenOf : public VideoScreen {
public:
    TView& Context() const { return static_cast<TView&>(GetView()); }
};

}
