/*
 * Shows the current challenge as a banner and, once it can be claimed, a popup that pays the
 * reward. FollowChain drives both: on each pass it waits for a clear stack, shows one of the two,
 * and sleeps until an event ends it. The screens reach the shared controller through their view's
 * Challenges(), so a claim made in the popup is what the loop sees when it wakes. Between passes
 * the banner keeps itself current from the condition's progress event and the localization event.
 */
#include "game/tutorials/challenges/GuidedChallengesScreen.h"

#include "engine/localization/Format.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/core/modules/When.h"
#include "framework/production/expansions/GeneratorExpansionLevelCondition.h"
#include "framework/production/generators/GeneratorModel.h"
#include "framework/production/generators/rules/GeneratorLevelCondition.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/tutorials/overlay/TutorialView.h"
#include "kit/buttons/Button.h"
#include "kit/input/PointerInputController.h"

namespace com::Ostavel::Mirefold {
namespace {

// Shared by PlayShow and PlayHide, so the banner sinks to the height it rises from: -272 up to 4,
// and back to -272.
constexpr float sunkBanner = -272;
constexpr float slideTime = 0.25f;

// Gives the generator behind a level or an expansion level condition, and null for other
// conditions.
GeneratorModel* ShopOf(const ICondition& condition) {
    if (const auto* level = dynamic_cast<const GeneratorLevelCondition*>(&condition))
        return level->GetGenerator();
    const auto* expansion = dynamic_cast<const GeneratorExpansionLevelCondition*>(&condition);
    return expansion ? expansion->GetGenerator() : nullptr;
}

}

void GuidedChallengesScreen::Describe(Type<GuidedChallengesScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("guidedChallengePanel", &GuidedChallengesScreen::_guidedChallengePanel)
        .Field("iconImage", &GuidedChallengesScreen::_iconImage)
        .Field("descriptionText", &GuidedChallengesScreen::_descriptionText)
        .Field("progressSlider", &GuidedChallengesScreen::_progressSlider)
        .Field("progressText", &GuidedChallengesScreen::_progressText)
        .Field("fullFill", &GuidedChallengesScreen::_fullFill)
        .Field("rewardText", &GuidedChallengesScreen::_rewardText)
        .Action("ShowSettings", &GuidedChallengesScreen::ShowSettings);
}

void GuidedChallengesScreen::ShowSettings() {
    Context().GetSettingsView().Present();
}

void GuidedChallengesScreen::OnSetup() {
    // Must come before SetChallengeValues, which reads the description and the progress from it.
    _conditionController = Context().Challenges().CurrentChallengeCompleteCondition();
    SetChallengeValues();
    Localization::OnLocalizeEvent.Subscribe(this, &GuidedChallengesScreen::SetChallengeValues);
    _conditionController->OnProgress.Subscribe(this, [this] {
        SetProgressValues();
        // Two yoyo loops swell the text to 1.2 and bring it back. Finishing the running pulse
        // first lets the next one start from the resting scale, or quick progress would make the
        // text grow step by step.
        _pulse.Complete();
        _pulse = Tweens::Scale(_progressText, 1.2f, 0.1f).SetEase(Ease::Flash).SetLoops(2, LoopType::Yoyo);
    });
}

void GuidedChallengesScreen::PlayShow() {
    _guidedChallengePanel->SetAnchoredPosition({0, sunkBanner});
    Tweens::AnchorMoveY(_guidedChallengePanel, 4, slideTime);
}

void GuidedChallengesScreen::PlayHide() {
    // A hide within the 0.25 seconds of the show would otherwise leave two tweens pulling at the
    // same height.
    Tweens::Kill(_guidedChallengePanel);
    Tweens::AnchorMoveY(_guidedChallengePanel, sunkBanner, slideTime).OnComplete(this, [this] { FinishHide(); });
}

// Runs at setup and again on a language change, so the translated texts are rebuilt in place.
void GuidedChallengesScreen::SetChallengeValues() {
    const ChallengeModel& challenge = Context().Challenges().CurrentChallenge();
    _descriptionText->SetText(_conditionController->Description());
    _rewardText->SetText(Localization::Translate(
        "GuidedChallenge_Reward", challenge.RewardCurrency().Model().FormatCurrencyWithColor(challenge.RewardValue())));
    // Without a generator the icon keeps the sprite it has.
    if (const GeneratorModel* shop = ShopOf(challenge.CompleteCondition()))
        _iconImage->SetSprite(shop->Icon());
    SetProgressValues();
}

void GuidedChallengesScreen::SetProgressValues() {
    const int goal = Saturate<int>(_conditionController->CompleteValue());
    const int progress = Saturate<int>(_conditionController->Progress());
    // A full bar is drawn over the slider, which keeps what it showed last.
    const bool isComplete = _conditionController->Check();
    if (!isComplete) {
        // The maximum goes first, so the value is set against the new range. A goal of 25 with 10
        // done gives a slider at 10 of 25 and the text "10/25".
        _progressSlider->SetMaxValue(static_cast<float>(goal));
        _progressSlider->SetValue(static_cast<float>(progress));
    }
    _fullFill->SetActive(isComplete);
    _progressText->SetText(Format("{0}/{1}", progress, goal));
}

void GuidedChallengesView::Describe(Type<GuidedChallengesView>& type) {
    type.Extends<ScreenView>()
        .Field("guidedChallengesModule", &GuidedChallengesView::_guidedChallengesModule)
        .FromScene("tutorialView", &GuidedChallengesView::_tutorialView)
        .FromScene("settingsView", &GuidedChallengesView::_settingsView)
        .FromScene("challengeCompletedView", &GuidedChallengesView::_challengeCompletedView);
}

void GuidedChallengesView::Start() {
    WhenInitialized(this, _guidedChallengesModule, [this] { Routines::Run(this, FollowChain()); });
}

// A popup closed unclaimed, by the back key or by a jump elsewhere, leaves the reward claimable. Nothing offers it
// again until the scene is loaded anew, which finds the challenge complete and starts over with the popup.
Routine GuidedChallengesView::FollowChain() {
    // The wait also lasts while the popup still has its screen or the tutorial overlay is visible.
    const StackWait wait{.delay = 0.1, .afterAnnounced = true, .alsoWhile = [this] {
                             return _challengeCompletedView->HasScreen() || _tutorialView->IsVisible();
                         }};
    while (!_guidedChallengesModule->IsCompleted()) {
        // The event turns the stack's callback into something the coroutine can await.
        ViewManager::WhenStackIsEmpty(this, wait, [this] { _onWayClear.Raise(); });
        co_await Raised(_onWayClear);
        // Read after the wait, since the reward may have become claimable while other screens were
        // open.
        if (Challenges().CanClaimReward()) {
            _challengeCompletedView->Show();
            co_await Raised(_challengeCompletedView->OnHide);
            // OnHide comes for a claimed and an unclaimed popup alike. ClaimReward tells the
            // controller before it hides, so a reward still claimable here means that it was
            // closed without a claim.
            if (Challenges().CanClaimReward())
                co_return;
        } else {
            Show();
            co_await Raised(Challenges().OnCanClaimRewardChange);
            Hide();
            // The banner has to be gone before the next pass, which finds the reward claimable and
            // shows the popup.
            co_await Raised(OnHide);
        }
    }
}

void ChallengeCompletedScreen::Describe(Type<ChallengeCompletedScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("claimRewardButton", &ChallengeCompletedScreen::_claimRewardButton)
        .Field("rewardText", &ChallengeCompletedScreen::_rewardText)
        .Action("ClaimReward", &ChallengeCompletedScreen::ClaimReward);
}

void ChallengeCompletedScreen::ClaimReward() {
    // Comes first, so a second press during the hide cannot claim again.
    _claimRewardButton->SetEnabled(false);
    const ChallengeModel& challenge = Context().Challenges().CurrentChallenge();
    // The coins burst from the finger, or from the button when there is no touch.
    const Vector2 finger =
        PointerInputController::Instance()->GetTouchWorldPosition().value_or(_claimRewardButton->GetNode().Position());
    CurrencyView::Of(challenge.RewardCurrency())->CurrencyExplossion(challenge.RewardValue(), finger);
    // Comes after the burst, which needs the challenge being paid, and before Hide, because
    // FollowChain checks the claim once the popup is hidden.
    Context().Challenges().ClaimReward();
    Hide();
}

void ChallengeCompletedScreen::OnSetup() {
    const ChallengeModel& challenge = Context().Challenges().CurrentChallenge();
    _rewardText->SetText(challenge.RewardCurrency().Model().FormatCurrencyWithColor(challenge.RewardValue()));
}

void ChallengeCompletedView::Describe(Type<ChallengeCompletedView>& type) {
    type.Extends<ScreenView>().Field("guidedChallengesModule", &ChallengeCompletedView::_guidedChallengesModule);
}

}
