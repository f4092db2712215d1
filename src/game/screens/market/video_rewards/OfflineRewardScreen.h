#pragma once

#include "engine/tween/Tween.h"
#include "game/screens/market/video_rewards/VideoRewardScreen.h"

namespace com::Ostavel {
class Slider;
}

namespace com::Ostavel::HalcyraFramework::inline Generators {
class GeneratorsModule;
}

namespace com::Ostavel::Mirefold {

class OfflineRewardView;

/// Welcomes the player back with what the shops earned meanwhile. That is in the balance already, and reaches the
/// counter when the popup closes; only what the videos add is paid here.
class OfflineRewardScreen : public VideoRewardScreen {
public:
    static constexpr float ALLOW_CLOSE_DELAY = 0.5f;

    static void Describe(Type<OfflineRewardScreen>& type);

    OfflineRewardView& Context() const;
    void Setup(double offlineTime, double offlineReward);

    /// Sends the coins flying, and closes a moment later.
    void Hide() override;
    void Back() override;

private:
    void OnSetup() override;
    void OnShowStart() override;
    void OnPanelArrive() override;
    void OnHideEnd() override;
    void RewardedAdCallback(bool rewarded) override;

    void WriteCount();
    void FinishCount();
    void WriteReward(double amount);
    void PayVideo();
    void BurstFrom(Vector2 world);

    Handle<Slider> _offlineTimeSlider;
    Handle<Node> _offlineTimeMaxFill;
    Handle<Text> _offlineTimeText;
    Handle<Text> _offlineMaxTimeText;
    Handle<Text> _watchVideoButtonTitleText;

    double _offlineTime = 0;
    double _offlineReward = 0;
    bool _offlineRewardClaimedOnce = false;
    bool _hasBurst = false;
    Sequence _counting;
};

/// Queues the popup for every absence that is long enough, ahead of all else that opens by itself.
class OfflineRewardView : public ViewOf<OfflineRewardScreen> {
public:
    OfflineRewardView() : ViewOf({.onHideComesLast = true}) {}
    static void Describe(Type<OfflineRewardView>& type);

    GeneratorsModule& GetGeneratorsModule() const { return *_generatorsModule; }
    /// Null in a scene that has none.
    TimerActionRewardedModule* WatchVideoRewardedModule() const { return _watchVideoRewardedModule; }
    AdView& GetAdView() const;

private:
    void Start() override;
    void Offline_OnOfflineRewardEarn(float offlineTime, double offlineReward);

    GeneratorsModule* _generatorsModule = nullptr;
    TimerActionRewardedModule* _watchVideoRewardedModule = nullptr;
    Handle<AdView> _adView;
};

}
