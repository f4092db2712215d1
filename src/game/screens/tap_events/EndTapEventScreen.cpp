/*
 * Presents the result of a tap event, lets a video raise the reward and pays it once the screen
 * has hidden. Setup stores the event that the later steps read, so it must come before showing. A
 * rewarded video changes the event and rewrites the text but pays nothing itself, so closing with
 * or without a video takes the same path through OnHideEnd. From there control goes back to the
 * tap events view.
 */
#include "game/screens/tap_events/EndTapEventScreen.h"

#include "engine/core/EnumNames.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/production/tap_events/TapEvent.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/screens/tap_events/TapEventsView.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/videos/AdView.h"

namespace com::Ostavel::Mirefold {

void EndTapEventScreen::Describe(Type<EndTapEventScreen>& type) {
    type.Extends<VideoRewardScreen>()
        .Field("characterImage", &EndTapEventScreen::_characterImage)
        .Field("rewardTitleText", &EndTapEventScreen::_rewardTitleText)
        .Field("tapsCounterText", &EndTapEventScreen::_tapsCounterText)
        .Field("recordText", &EndTapEventScreen::_recordText);
}

EndTapEventView& EndTapEventScreen::Context() const {
    // The cast is unchecked, so this screen may only be hosted by an EndTapEventView.
    return static_cast<EndTapEventView&>(GetView());
}

void EndTapEventScreen::Setup(TapEvent& tapEvent) {
    // Takes a share in the event, so that it lives until the payout. The event must already be
    // held by a shared_ptr, or shared_from_this() throws std::bad_weak_ptr.
    _tapEvent = tapEvent.shared_from_this();
    const TapEventModel& model = tapEvent.Model();
    _characterImage->SetSprite(model.CharacterSprite());
    _rewardTitleText->SetText(model.RewardTitle());
    _tapsCounterText->SetText(Localization::Translate("TapEvents_Taps", tapEvent.TapsCounter()));
    _recordText->SetText(Localization::Translate("TapEvents_Record", model.Record()));
    _rewardText->SetColor(model.Currency()->Model().GetColor());
    WriteReward();
    WriteVideoMultiplier(model.VideoRewardMultiplier());
}

void EndTapEventScreen::OnSetup() {
    SetUpVideo(Context().GetAdView());
}

void EndTapEventScreen::OnShowStart() {
    GameAudioController::Instance()->PlayGameMusic();
    // The event type's name becomes part of the video's label, so a type named Foo would give
    // tapEvent_Foo.
    OfferVideo(Format("tapEvent_{0}", NameOf(_tapEvent->Model().GetType())));
}

void EndTapEventScreen::OnShowEnd() {
    ShowVideosProgress(Context().WatchVideoRewardedModule());
    AllowCloseAfter(ALLOW_CLOSE_DELAY);
}

void EndTapEventScreen::OnHideEnd() {
    // The payout waits until the screen has gone, so a multiplier won from the video is already
    // included. The burst of currency after it is only the effect.
    _tapEvent->GetReward();
    CurrencyView::Of(*_tapEvent->Model().Currency())
        ->CurrencyExplossion(_tapEvent->TapsReward(), Camera::Main()->GetNode().Position());
    Context().GetTapEventsView().TapEventHide();
}

void EndTapEventScreen::RewardedAdCallback(bool rewarded) {
    // The reward stays as the taps left it, and closing is allowed again after the same delay as
    // on opening.
    if (!rewarded) {
        AllowCloseAfter(ALLOW_CLOSE_DELAY);
        return;
    }
    // Must come before WriteReward, which reads the event's current TapsReward().
    _tapEvent->ApplyVideoReward();
    AllowClose();
    SwapVideoForClaim();
    WriteWonMultiplier(_tapEvent->Model().VideoRewardMultiplier());
    WriteReward();
    Celebrate();
}

void EndTapEventScreen::WriteReward() {
    _rewardText->SetText(CurrencyView::FormatCurrency(*_tapEvent->Model().Currency(), _tapEvent->TapsReward(), false));
}

void EndTapEventView::Describe(Type<EndTapEventView>& type) {
    type.Extends<ScreenView>()
        .Optional("watchVideoRewardedModule", &EndTapEventView::_watchVideoRewardedModule)
        .FromScene("tapEventsView", &EndTapEventView::_tapEventsView)
        .FromScene("adView", &EndTapEventView::_adView);
}

TapEventsView& EndTapEventView::GetTapEventsView() const {
    return *_tapEventsView;
}

AdView& EndTapEventView::GetAdView() const {
    return *_adView;
}

}
