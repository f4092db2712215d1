/*
 * Pairs two screens with the views that own them: the challenge banner and the reward popup. The
 * banner's view also runs the chain that decides which of the two is up, and it holds the popup's
 * view to show it and to wait for its end. Both views hand their screens the controller of a
 * guided challenges module.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/tutorials/challenges/GuidedChallengesModule.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Button;
class Image;
class Slider;
class Text;
}

namespace com::Ostavel::Mirefold {

class ChallengeCompletedView;
class GuidedChallengesView;
class SettingsView;
class TutorialView;

/// The banner with the current challenge. It is part of the HUD, and never on the stack.
class GuidedChallengesScreen final : public ScreenOf<GuidedChallengesView> {
public:
    static void Describe(Type<GuidedChallengesScreen>& type);

    /// The banner's settings button.
    void ShowSettings();

private:
    void OnSetup() override;
    void PlayShow() override;
    void PlayHide() override;
    void SetChallengeValues();
    void SetProgressValues();

    Handle<Node> _guidedChallengePanel;
    Handle<Image> _iconImage;
    Handle<Text> _descriptionText;
    Handle<Slider> _progressSlider;
    Handle<Text> _progressText;
    Handle<Node> _fullFill;
    Handle<Text> _rewardText;

    // Set in OnSetup and read by SetChallengeValues and SetProgressValues, which cannot run before
    // it.
    std::shared_ptr<IConditionController> _conditionController;
    // Kept so that new progress can finish the pulse still running.
    Tween _pulse;
};

/// Decides when the banner and the popup show: never over another screen or a tutorial.
class GuidedChallengesView final : public ViewOf<GuidedChallengesScreen> {
public:
    // Off the stack, the banner does not count against the empty stack that FollowChain waits for.
    GuidedChallengesView() : ViewOf({.camera = ViewOptions::Camera::Untouched, .stacked = false}) {}
    static void Describe(Type<GuidedChallengesView>& type);

    // Dereferences the module, so the field must be filled in before a call.
    GuidedChallengesController& Challenges() const { return _guidedChallengesModule->Controller(); }
    SettingsView& GetSettingsView() const { return *_settingsView; }

private:
    void Start() override;
    Routine FollowChain();

    GuidedChallengesModule* _guidedChallengesModule = nullptr;
    Handle<TutorialView> _tutorialView;
    Handle<SettingsView> _settingsView;
    Handle<ChallengeCompletedView> _challengeCompletedView;
    // Raised when the stack has cleared, to wake FollowChain.
    Event<> _onWayClear;
};

/// Offers a finished challenge's reward.
class ChallengeCompletedScreen final : public ScreenOf<ChallengeCompletedView> {
public:
    static void Describe(Type<ChallengeCompletedScreen>& type);

    // Pays first and hides second; the chain relies on that order.
    void ClaimReward();

private:
    void OnSetup() override;

    Handle<Button> _claimRewardButton;
    Handle<Text> _rewardText;
};

class ChallengeCompletedView final : public ViewOf<ChallengeCompletedScreen> {
public:
    static void Describe(Type<ChallengeCompletedView>& type);

    GuidedChallengesController& Challenges() const { return _guidedChallengesModule->Controller(); }

private:
    GuidedChallengesModule* _guidedChallengesModule = nullptr;
};

}
