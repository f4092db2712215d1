/*
 * Draws the progress towards the video prize and pays it out on a button press. Setup and a
 * successful claim both end in SetValues, which reads the controller afresh, so the popup keeps no
 * count of its own. The reward is looked up in the module's settings through the view each time it
 * is needed.
 */
#include "game/screens/watch_videos/WatchVideoRewardedScreen.h"

#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/shell/currency/CurrencyText.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {

void WatchVideoRewardedScreen::Describe(Type<WatchVideoRewardedScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Optional("hardCurrencyText", &WatchVideoRewardedScreen::_hardCurrencyText)
        .Field("videosWatchedSlider", &WatchVideoRewardedScreen::_videosWatchedSlider)
        .Field("videosWatchedText", &WatchVideoRewardedScreen::_videosWatchedText)
        .Field("fullSliderImage", &WatchVideoRewardedScreen::_fullSliderImage)
        .Field("infoText", &WatchVideoRewardedScreen::_infoText)
        .Field("rewardText", &WatchVideoRewardedScreen::_rewardText)
        .Field("takeRewardButton", &WatchVideoRewardedScreen::_takeRewardButton)
        .Action("TakeReward", &WatchVideoRewardedScreen::TakeReward);
}

void WatchVideoRewardedScreen::TakeReward() {
    TimerActionRewardedController& prizes = Context().WatchVideoRewardedModule().Controller();
    // Turned off before the prize is taken; SetValues turns it on again if another prize is ready,
    // and with none left it stays off.
    _takeRewardButton->SetEnabled(false);
    // A refill starts the count again, also while the popup is open.
    if (prizes.CanTakeReward()) {
        prizes.TakeReward(false, 1);
        // The effect starts at the button and uses the currency view that belongs to the reward's
        // currency.
        CurrencyView::Of(*Reward().Currency())
            ->CurrencyExplossion(Reward().CurrencyValue(), _takeRewardButton->GetNode().Position());
    }
    // With no prizes left SetValues is skipped, so the slider and count keep what they last showed
    // and only the info text changes.
    if (prizes.RewardsLeft() > 0)
        SetValues();
    else
        _infoText->SetTerm("WatchVideoRewarded_Info_Full");
}

void WatchVideoRewardedScreen::OnSetup() {
    // This field is optional in content, so the popup also works without a balance text.
    if (_hardCurrencyText)
        _hardCurrencyText->Init(*CurrencyView::Of(*Reward().Currency()));
    SetValues();
}

const CurrencyReward& WatchVideoRewardedScreen::Reward() const {
    // The prize has to be a CurrencyReward: a cast to a reference throws std::bad_cast for another
    // kind.
    return dynamic_cast<const CurrencyReward&>(*Context().WatchVideoRewardedModule().Settings().Reward());
}

void WatchVideoRewardedScreen::SetValues() {
    const TimerActionRewardedController& prizes = Context().WatchVideoRewardedModule().Controller();
    const bool canTake = prizes.CanTakeReward();
    const double needed = prizes.ActionCompleteValue();
    // A ready prize is drawn as a full bar whatever the progress reads. With 5 needed, progress 3
    // gives "3/5", and a ready prize gives "5/5".
    const double watched = canTake ? needed : prizes.ActionProgress();

    _infoText->SetParameter("VIDEOS", Saturate<int>(needed));
    _rewardText->SetText(Reward().Currency()->Model().FormatCurrencyWithColor(Reward().CurrencyValue()));
    _videosWatchedSlider->SetMaxValue(static_cast<float>(needed));
    _videosWatchedSlider->SetValue(static_cast<float>(watched));
    _videosWatchedText->SetText(Format("{0:F0}/{1:F0}", watched, needed));
    _fullSliderImage->SetActive(canTake);
    _takeRewardButton->SetEnabled(canTake);
}

void WatchVideoRewardedView::Describe(Type<WatchVideoRewardedView>& type) {
    type.Extends<ScreenView>().Field("watchVideoRewardedModule", &WatchVideoRewardedView::_watchVideoRewardedModule);
}

}
