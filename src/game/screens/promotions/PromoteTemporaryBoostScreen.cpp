/*
 * Runs a popup that gives a timed boost for watching a video. Setup fills in the texts for a plain
 * promotion or an offer, OnShowStart hands the button its ad placement and callback, and the
 * callback takes the reward and hides the popup. Closing is blocked while the popup appears and
 * again from the press on the video button, until the video ends without a reward. ForbidClose and
 * AllowCloseSoon share one timer for this.
 */
#include "game/screens/promotions/PromoteTemporaryBoostScreen.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "framework/production/boost/TemporaryBoostRules.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/screens/promotions/OfferPulse.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/videos/AdView.h"
#include "game/shell/videos/WatchVideoButton.h"
#include "game/shell/videos/WatchVideoRewardedWidget.h"
#include "kit/screens/ScreenTransition.h"
#include "kit/text/TimeFormatHelper.h"

namespace com::Ostavel::Mirefold {

void PromoteTemporaryBoostScreen::Describe(Type<PromoteTemporaryBoostScreen>& type) {
    using Screen = PromoteTemporaryBoostScreen;
    type.Extends<ScreenBehaviour>()
        .Field("characterImage", &Screen::_characterImage)
        .Field("rewardText", &Screen::_rewardText)
        .Field("offerRewardText", &Screen::_offerRewardText)
        .Field("watchVideoRewardedWidget", &Screen::_watchVideoRewardedWidget)
        .Field("watchVideoButton", &Screen::_watchVideoButton)
        .Field("hideTrigger", &Screen::_hideTrigger)
        .Field("closeButton", &Screen::_closeButton)
        .Optional("offerCharacter", &Screen::_offerCharacter);
}

void PromoteTemporaryBoostScreen::Setup(bool offer, float offerMultiplier) {
    _offer = offer;
    _offerMultiplier = offerMultiplier;
    const IReward& reward = *Context().TemporaryBoostVideoRewardedModule().Settings().Reward();
    // The cast to a reference throws if the module is configured with another kind of reward, so
    // this popup needs a TemporaryBoostReward there.
    const float duration = dynamic_cast<const TemporaryBoostReward&>(reward).Duration();
    _rewardText->SetText(
        Localization::Translate(offer ? "PromoteTemporaryBoost_RewardOffer" : "PromoteTemporaryBoost_Reward",
                                TimeFormatHelper::FormatAsTime(duration)));
    _offerRewardText->SetActive(offer);
    // The multiplier stretches the duration, not the strength: 600 seconds at 1.5 is shown as 900
    // seconds.
    _offerRewardText->SetText(TimeFormatHelper::FormatAsTime(duration * offerMultiplier));
    // The pulse loops without end, so the one from an earlier offer has to stop here, or it would
    // go on under a plain promotion or beside a new pulse.
    _offerPulse.Kill();
    if (offer)
        _offerPulse = PulseOfferAmount(_offerRewardText);
    if (offer && _offerCharacter)
        _characterImage->SetSprite(_offerCharacter);
}

void PromoteTemporaryBoostScreen::OnSetup() {
    _watchVideoButton->Setup(Context().GetAdView(), false);
    // A press blocks closing at once, so the popup is still there when the ad reports back.
    _watchVideoButton->OnPress.Subscribe(this, &PromoteTemporaryBoostScreen::ForbidClose);
}

void PromoteTemporaryBoostScreen::OnShowStart() {
    ForbidClose();
    // Setup must have run by now, since _offer picks the placement name under which the ad is
    // requested.
    _watchVideoButton->OfferRewardedAd(_offer ? "temporaryBoostOffer" : "temporaryBoost",
                                       [this](bool reward) { RewardedAdCallback(reward); });
}

void PromoteTemporaryBoostScreen::OnShowEnd() {
    AllowCloseSoon();
    _watchVideoRewardedWidget->Init(Context().WatchVideoRewardedModule());
}

void PromoteTemporaryBoostScreen::OnHideStart() {
    // Without this a timer still pending could bring the close button back while the popup is
    // going away.
    _allowClose.Kill();
    _watchVideoButton->SetEnabled(false);
    _watchVideoRewardedWidget->Hide();
}

void PromoteTemporaryBoostScreen::ForbidClose() {
    _allowClose.Kill();
    _hideTrigger->SetComponentEnabled(false);
    _closeButton->SetActive(false);
}

void PromoteTemporaryBoostScreen::AllowCloseSoon() {
    // Starts from the blocked state, which also cancels an earlier timer, so at most one is
    // pending and the button pops in from hidden.
    ForbidClose();
    _allowClose = Routines::After(this, ALLOW_CLOSE_DELAY, [this] {
        _hideTrigger->SetComponentEnabled(true);
        ScreenTransition::PopIn(_closeButton);
    });
}

void PromoteTemporaryBoostScreen::RewardedAdCallback(bool reward) {
    // No reward means that the popup stays open, and the player gets the close button back.
    if (!reward) {
        AllowCloseSoon();
        return;
    }
    // The same multiplier that Setup used for the text goes into the reward, so the boost given
    // matches the one shown.
    Context().TemporaryBoostVideoRewardedModule().Controller().TakeReward(false, _offerMultiplier);
    GameAudioController::Instance()->PlayTimeBoostMultiplierSound();
    Hide();
}

void PromoteTemporaryBoostView::Describe(Type<PromoteTemporaryBoostView>& type) {
    type.Extends<ScreenView>()
        .Field("temporaryBoostVideoRewardedModule", &PromoteTemporaryBoostView::_temporaryBoostVideoRewardedModule)
        .Field("watchVideoRewardedModule", &PromoteTemporaryBoostView::_watchVideoRewardedModule)
        .FromScene("adView", &PromoteTemporaryBoostView::_adView)
        .Action("Show", &PromoteTemporaryBoostView::Show);
}

AdView& PromoteTemporaryBoostView::GetAdView() const {
    return *_adView;
}

}
