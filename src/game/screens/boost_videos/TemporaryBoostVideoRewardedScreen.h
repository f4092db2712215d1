/*
 * Pairs the boost popup's screen with the view that supplies its modules. The screen reaches the
 * boost, the boost videos and the ad view through Context(), and keeps only widgets and the
 * longest boost time itself. It is an IUpdatable so that its countdown can run from the update
 * manager while a boost is active.
 */
#pragma once

#include "framework/core/update/UpdateManager.h"
#include "game/shell/videos/VideoScreen.h"

namespace com::Ostavel {
class Slider;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline TemporaryBoosts {
class TemporaryBoostController;
class TemporaryBoostModule;
}

namespace com::Ostavel::Mirefold {

class TemporaryBoostVideoRewardedPicture;
class TemporaryBoostVideoRewardedView;

/// Sells boost time for videos, and shows how much of it is left.
class TemporaryBoostVideoRewardedScreen : public VideoScreenOf<TemporaryBoostVideoRewardedView>, public IUpdatable {
public:
    static void Describe(Type<TemporaryBoostVideoRewardedScreen>& type);

    // Also called directly by SetBoostValues, to draw the first value without waiting for an
    // update.
    void OnUpdate() override;

private:
    void OnSetup() override;
    // Also restarts the flask, which stops whenever it is disabled.
    void OnShowStart() override { SetBoostValues(); }
    void OnPanelArrive() override;
    void OnHideStart() override;

    TimerActionRewardedController& Videos() const;
    TemporaryBoostController& Boost() const;
    void SetBoostValues();
    void SetVideoValues();
    void OfferBoost();
    // Without a reward only the video button is refreshed.
    void RewardedAdCallback(bool reward) override;

    Handle<TemporaryBoostVideoRewardedPicture> _picture;
    /// Takes {MULTIPLIER} and {TIME}.
    Handle<Text> _infoText;
    Handle<WatchVideoRewardedWidget> _watchVideoRewardedWidget;
    Handle<Slider> _timeLeftSlider;
    // Shown once the time left reaches _temporaryBoostMaxDuration.
    Handle<Node> _timeLeftFull;
    Handle<Text> _timeLeftText;
    // Takes the place of _timeLeftText while no boost runs.
    Handle<Node> _timeLeftDisabledText;
    Handle<Text> _watchVideoText;
    Handle<Node> _watchVideoIcon;
    // Takes the place of the text and icon while no reward can be taken.
    Handle<Node> _watchVideoDisabledText;

    /// What all the videos give together.
    float _temporaryBoostMaxDuration = 0;
};

class TemporaryBoostVideoRewardedView : public ViewOf<TemporaryBoostVideoRewardedScreen> {
public:
    TemporaryBoostVideoRewardedView() : ViewOf({.identifier = EScreen::TemporaryBoost, .onHideComesLast = true}) {}
    static void Describe(Type<TemporaryBoostVideoRewardedView>& type);

    TimerActionRewardedModule& TemporaryBoostVideoRewardedModule() const { return *_videosRewardedModule; }
    TemporaryBoostModule& GetTemporaryBoostModule() const { return *_temporaryBoostModule; }
    TimerActionRewardedModule& WatchVideoRewardedModule() const { return *_watchVideoRewardedModule; }
    AdView& GetAdView() const;

private:
    // The getters dereference these pointers without a check, so they must be set before the
    // screen's OnSetup runs.
    TimerActionRewardedModule* _videosRewardedModule = nullptr;
    TemporaryBoostModule* _temporaryBoostModule = nullptr;
    TimerActionRewardedModule* _watchVideoRewardedModule = nullptr;
    Handle<AdView> _adView;
};

}
