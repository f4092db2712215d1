/*
 * Declares the popup for the video prize and the view that opens it. The view holds the module,
 * and the screen reaches it through its context, so the screen itself has just its widgets as
 * fields. Both types have a Describe that binds their fields to content.
 */
#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Button;
class Slider;
class Text;
}

namespace com::Ostavel::HalcyraFramework {
inline namespace Economy {
class CurrencyReward;
}
inline namespace TimerActionRewarded {
class TimerActionRewardedModule;
}
}

namespace com::Ostavel::Mirefold {

class CurrencyText;
class WatchVideoRewardedView;

/// Explains the prize for watching videos anywhere in the game, and hands it over once enough have been watched.
class WatchVideoRewardedScreen : public ScreenOf<WatchVideoRewardedView> {
public:
    static void Describe(Type<WatchVideoRewardedScreen>& type);

    void TakeReward();

private:
    void OnSetup() override;

    // Refers to the object in the module's settings, not to a copy.
    const CurrencyReward& Reward() const;
    void SetValues();

    // May be empty, unlike the handles below, which are used without a check.
    Handle<CurrencyText> _hardCurrencyText;
    Handle<Slider> _videosWatchedSlider;
    Handle<Text> _videosWatchedText;
    Handle<Node> _fullSliderImage;
    /// Takes {VIDEOS}.
    Handle<Text> _infoText;
    Handle<Text> _rewardText;
    Handle<Button> _takeRewardButton;
};

class WatchVideoRewardedView : public ViewOf<WatchVideoRewardedScreen> {
public:
    WatchVideoRewardedView() : ViewOf({.identifier = EScreen::WatchVideoRewarded, .onHideComesLast = true}) {}
    static void Describe(Type<WatchVideoRewardedView>& type);

    TimerActionRewardedModule& WatchVideoRewardedModule() const { return *_watchVideoRewardedModule; }

private:
    // Starts null and is filled through Describe, which has to happen before the screen is set up.
    TimerActionRewardedModule* _watchVideoRewardedModule = nullptr;
};

}
