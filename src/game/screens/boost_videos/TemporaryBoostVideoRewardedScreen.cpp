/*
 * Runs the popup that offers boost time for videos and counts down the running boost. OnSetup
 * prepares the texts and the slider's range and subscribes to both controllers. SetBoostValues
 * puts the screen on the update manager only while a boost is active, and OnUpdate then draws the
 * countdown. OfferBoost is tried on arrival, on a timer refresh and after a reward, and the
 * outcome of a video comes back through RewardedAdCallback.
 */
#include "game/screens/boost_videos/TemporaryBoostVideoRewardedScreen.h"

#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/production/boost/TemporaryBoostRules.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/screens/boost_videos/TemporaryBoostVideoRewardedPicture.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/videos/AdView.h"
#include "game/shell/videos/WatchVideoRewardedWidget.h"
#include "kit/text/TimeFormatHelper.h"

namespace com::Ostavel::Mirefold {
namespace {

using BoostScreen = TemporaryBoostVideoRewardedScreen;
using BoostView = TemporaryBoostVideoRewardedView;

}

void TemporaryBoostVideoRewardedScreen::Describe(Type<BoostScreen>& type) {
    type.Extends<VideoScreen>()
        .Field("picture", &BoostScreen::_picture)
        .Field("infoText", &BoostScreen::_infoText)
        .Field("watchVideoRewardedWidget", &BoostScreen::_watchVideoRewardedWidget)
        .Field("timeLeftSlider", &BoostScreen::_timeLeftSlider)
        .Field("timeLeftFull", &BoostScreen::_timeLeftFull)
        .Field("timeLeftText", &BoostScreen::_timeLeftText)
        .Field("timeLeftDisabledText", &BoostScreen::_timeLeftDisabledText)
        .Field("watchVideoText", &BoostScreen::_watchVideoText)
        .Field("watchVideoIcon", &BoostScreen::_watchVideoIcon)
        .Field("watchVideoDisabledText", &BoostScreen::_watchVideoDisabledText);
}

void TemporaryBoostVideoRewardedScreen::OnUpdate() {
    // The end time can already have passed when an update comes, and the time left must not go
    // below zero.
    const float timeLeft = std::max(0.0f, static_cast<float>(Boost().ActiveBoostEndTime() - Time::Real()));
    _timeLeftFull->SetActive(timeLeft >= _temporaryBoostMaxDuration);
    _timeLeftSlider->SetValue(timeLeft);
    _timeLeftText->SetText(BigNumbersHelper::FormatAsTime(timeLeft, true));
}

void TemporaryBoostVideoRewardedScreen::OnSetup() {
    SetUpVideo(Context().GetAdView());
    const IReward& reward = *Context().TemporaryBoostVideoRewardedModule().Settings().Reward();
    // The cast is to a reference, so it throws std::bad_cast if the module's reward is of another
    // kind: its settings must hold a TemporaryBoostReward.
    const float duration = dynamic_cast<const TemporaryBoostReward&>(reward).Duration();
    // With a reward of 600 seconds and 5 videos the slider runs to 3000, and the full mark appears
    // from there on.
    _temporaryBoostMaxDuration = duration * static_cast<float>(Videos().TotalRewards());
    _timeLeftSlider->SetMaxValue(_temporaryBoostMaxDuration);
    _infoText->SetParameter("MULTIPLIER", Boost().PowerMultiplier());
    _infoText->SetParameter("TIME", TimeFormatHelper::FormatAsTime(duration));
    SetVideoValues();

    Boost().OnActiveBoostChange.Subscribe(this, &BoostScreen::SetBoostValues);
    // A refresh can change whether a reward may be taken, so the button is redrawn and the offer
    // tried again while the popup is open.
    Videos().OnTimerRefresh.Subscribe(this, [this] {
        SetVideoValues();
        OfferBoost();
    });
}

void TemporaryBoostVideoRewardedScreen::OnPanelArrive() {
    OfferBoost();
    // This widget runs on a rewarded module of its own, apart from the one that counts the boost
    // videos.
    _watchVideoRewardedWidget->Init(Context().WatchVideoRewardedModule());
}

void TemporaryBoostVideoRewardedScreen::OnHideStart() {
    _watchVideoRewardedWidget->Hide();
}

TimerActionRewardedController& TemporaryBoostVideoRewardedScreen::Videos() const {
    return Context().TemporaryBoostVideoRewardedModule().Controller();
}

TemporaryBoostController& TemporaryBoostVideoRewardedScreen::Boost() const {
    return Context().GetTemporaryBoostModule().Controller();
}

void TemporaryBoostVideoRewardedScreen::SetBoostValues() {
    const bool isActive = Boost().IsBoostActive();
    _timeLeftText->SetActive(isActive);
    _timeLeftDisabledText->SetActive(!isActive);
    // This method runs on showing, on a boost change and after a reward, so the screen may be
    // registered already. Removing it first keeps it from being added twice.
    UpdateManager::Remove(this);
    if (isActive) {
        // Draws the right time at once instead of leaving old values until the next update.
        OnUpdate();
        UpdateManager::Instance()->Add(this);
        _picture->PlayAnimation();
    } else {
        // OnUpdate no longer runs without a boost, so the full mark and the slider are cleared
        // here.
        _timeLeftFull->SetActive(false);
        _timeLeftSlider->SetValue(0);
        _picture->StopAnimation();
    }
}

void TemporaryBoostVideoRewardedScreen::SetVideoValues() {
    const bool canWatch = Videos().CanTakeReward();
    _watchVideoText->SetText(Localization::Translate("TemporaryBoostVideoRewarded_Button_Active",
                                                     Videos().RewardsLeft(), Videos().TotalRewards()));
    _watchVideoText->SetActive(canWatch);
    _watchVideoIcon->SetActive(canWatch);
    _watchVideoDisabledText->SetActive(!canWatch);
}

void TemporaryBoostVideoRewardedScreen::OfferBoost() {
    // Does nothing when no reward can be taken or the screen is busy, so callers need not check
    // either.
    if (Videos().CanTakeReward() && !IsBusy())
        OfferVideo("temporaryBoost");
}

void TemporaryBoostVideoRewardedScreen::RewardedAdCallback(bool reward) {
    if (reward) {
        // The reward has to be taken first, because the calls below read the new end time and the
        // rewards left.
        Videos().TakeReward(false, 1);
        // Extending a running boost raises no change.
        SetBoostValues();
        OfferBoost();
        GameAudioController::Instance()->PlayTimeBoostMultiplierSound();
    }
    // Runs without a reward as well, so the button matches the controller after any outcome.
    SetVideoValues();
}

void TemporaryBoostVideoRewardedView::Describe(Type<BoostView>& type) {
    type.Extends<ScreenView>()
        .Field("videosRewardedModule", &BoostView::_videosRewardedModule)
        .Field("temporaryBoostModule", &BoostView::_temporaryBoostModule)
        .Field("watchVideoRewardedModule", &BoostView::_watchVideoRewardedModule)
        .FromScene("adView", &BoostView::_adView);
}

AdView& TemporaryBoostVideoRewardedView::GetAdView() const {
    return *_adView;
}

}
