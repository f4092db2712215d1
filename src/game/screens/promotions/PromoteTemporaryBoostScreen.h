/*
 * Declares a popup that trades a video for a timed boost, and the view that opens it. The view's
 * Show turns an optional multiplier into the flag and number that Setup takes, and the screen
 * reaches its modules and the ad view back through Context(). What Setup stores is read later,
 * when the ad is requested and when its reward is taken.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Image;
class PointerTrigger;
class Sprite;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {
class TimerActionRewardedModule;
}

namespace com::Ostavel::Mirefold {

class AdView;
class PromoteTemporaryBoostView;
class WatchVideoButton;
class WatchVideoRewardedWidget;

/// Offers a player who is short of coins a boost for a video; as an offer, a longer one than usual.
class PromoteTemporaryBoostScreen : public ScreenOf<PromoteTemporaryBoostView> {
public:
    // The pause before the popup can be closed, counted from the end of its entrance or from a
    // video that gave nothing.
    static constexpr double ALLOW_CLOSE_DELAY = 0.25;

    static void Describe(Type<PromoteTemporaryBoostScreen>& type);

    void Setup(bool offer, float offerMultiplier);

private:
    void OnSetup() override;
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnHideStart() override;

    void ForbidClose();
    void AllowCloseSoon();
    void RewardedAdCallback(bool reward);

    Handle<Image> _characterImage;
    Handle<Text> _rewardText;
    Handle<Text> _offerRewardText;
    Handle<WatchVideoRewardedWidget> _watchVideoRewardedWidget;
    Handle<WatchVideoButton> _watchVideoButton;
    Handle<PointerTrigger> _hideTrigger;
    Handle<Node> _closeButton;
    // May stay null; the character image then keeps its sprite in an offer too.
    Sprite* _offerCharacter = nullptr;

    bool _offer = false;
    float _offerMultiplier = 1;
    // The pending step of AllowCloseSoon, cancelled by ForbidClose and when hiding starts.
    RoutineHandle _allowClose;
    Tween _offerPulse;
};

class PromoteTemporaryBoostView : public ViewOf<PromoteTemporaryBoostScreen> {
public:
    PromoteTemporaryBoostView() : ViewOf({.onHideComesLast = true}) {}
    static void Describe(Type<PromoteTemporaryBoostView>& type);

    /// With a multiplier it is an offer. The caller has made sure that a boost video is left.
    PromoteTemporaryBoostScreen& Show(std::optional<float> offerMultiplier = {}) {
        // Show(1.5f) passes true and 1.5, while Show() passes false and 1, which leaves the
        // duration unscaled.
        return ViewOf::Show(offerMultiplier.has_value(), offerMultiplier.value_or(1));
    }

    TimerActionRewardedModule& TemporaryBoostVideoRewardedModule() const { return *_temporaryBoostVideoRewardedModule; }
    TimerActionRewardedModule& WatchVideoRewardedModule() const { return *_watchVideoRewardedModule; }
    // Defined in the source file, where AdView is a complete type.
    AdView& GetAdView() const;

private:
    TimerActionRewardedModule* _temporaryBoostVideoRewardedModule = nullptr;
    TimerActionRewardedModule* _watchVideoRewardedModule = nullptr;
    Handle<AdView> _adView;
};

}
