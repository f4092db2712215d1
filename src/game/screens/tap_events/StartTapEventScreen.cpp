/*
 * Presents a waiting event and turns the player's answer into the next step of the flow. Hide and
 * Confirm both lead into the same hide, and _isConfirmed tells OnHideStart and OnHideEnd which of
 * them it was. OnHideEnd then has TapEventsView either start the event or end the flow. The
 * banner's timer is off while the panel is up, and comes back only if the player backs out.
 */
#include "game/screens/tap_events/StartTapEventScreen.h"

#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "framework/production/tap_events/TapEvent.h"
#include "game/screens/tap_events/TapEventNoticePanel.h"
#include "game/screens/tap_events/TapEventsView.h"
#include "game/shell/audio/GameAudioController.h"
#include "kit/screens/ScreenTransition.h"

namespace com::Ostavel::Mirefold {
namespace {

std::string RewardInfo(const TapEvent& tapEvent) {
    const CurrencyModel& currency = tapEvent.Model().Currency()->Model();
    if (tapEvent.Model().GetType() == TapEventModel::ETapEventType::SoftCurrencyIncome)
        return Localization::Translate("TapEvent_SoftCurrencyIncome_RewardInfo",
                                       currency.FormatCurrencyWithColor(tapEvent.TapValue()));
    return Localization::Translate("TapEvent_HardCurrencyChance_RewardInfo",
                                   currency.FormatWithColor(Format("{0}%", std::nearbyint(tapEvent.TapValue() * 100))));
}

}

void StartTapEventScreen::Describe(Type<StartTapEventScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("hideTrigger", &StartTapEventScreen::_hideTrigger)
        .Field("closeButton", &StartTapEventScreen::_closeButton)
        .Field("characterImage", &StartTapEventScreen::_characterImage)
        .Field("iconImage", &StartTapEventScreen::_iconImage)
        .Field("titleText", &StartTapEventScreen::_titleText)
        .Field("sentenceText", &StartTapEventScreen::_sentenceText)
        .Field("tapValueText", &StartTapEventScreen::_tapValueText)
        .Field("durationText", &StartTapEventScreen::_durationText)
        .Action("Confirm", &StartTapEventScreen::Confirm);
}

void StartTapEventScreen::Setup(const TapEvent& tapEvent) {
    const TapEventModel& model = tapEvent.Model();
    _characterImage->SetSprite(model.CharacterSprite());
    _iconImage->SetSprite(model.NoticeIcon());
    _titleText->SetText(Format("<size=70><color=#F7DA00>{0}</color></size><br>{1}", model.Name(), model.Description()));
    _sentenceText->SetText(model.Sentence());
    _tapValueText->SetText(RewardInfo(tapEvent));
    _durationText->SetText(Localization::Translate("TapEvent_Duration", model.EventDuration()));
}

void StartTapEventScreen::Hide() {
    if (Context().GetTapEventsView().CloseEnabled())
        ScreenOf::Hide();
}

void StartTapEventScreen::Confirm() {
    // A press on a panel that is not visible must not set _isConfirmed, because OnHideEnd would
    // read it and start the event.
    if (!IsVisible())
        return;
    _isConfirmed = true;
    // Calls the base directly, since this class's own Hide does nothing while closing is disabled,
    // and confirming has to work even then.
    ScreenOf::Hide();
}

void StartTapEventScreen::OnShowStart() {
    Context().GetTapEventNoticePanel().ShowTimer(false);
    // Stays off until OnPanelArrive, so a tap while the panel is still moving in cannot close it.
    _hideTrigger->SetComponentEnabled(false);
}

void StartTapEventScreen::OnPanelArrive() {
    const bool canClose = Context().GetTapEventsView().CloseEnabled();
    _hideTrigger->SetComponentEnabled(canClose);
    _closeButton->SetActive(canClose);
}

void StartTapEventScreen::OnHideStart() {
    _hideTrigger->SetComponentEnabled(false);
    if (_isConfirmed) {
        GameAudioController::Instance()->PlayCloseButtonSound();
        GameAudioController::Instance()->StopMusic();
        // The play screen follows as soon as this hide ends, so the overlay stays up between the
        // two.
        Transition()->KeepOverlay();
    } else {
        Context().GetTapEventNoticePanel().ShowTimer(true);
    }
}

void StartTapEventScreen::OnHideEnd() {
    TapEventsView& flow = Context().GetTapEventsView();
    // Waits for the end of the hide because both calls move the flow on: StartTapEvent opens the
    // play screen, and TapEventHide unlocks the camera and lets the event change again.
    _isConfirmed ? flow.StartTapEvent() : flow.TapEventHide();
}

void StartTapEventView::Describe(Type<StartTapEventView>& type) {
    type.Extends<ScreenView>()
        .FromScene("tapEventsView", &StartTapEventView::_tapEventsView)
        .FromScene("tapEventNoticePanel", &StartTapEventView::_tapEventNoticePanel);
}

TapEventsView& StartTapEventView::GetTapEventsView() const {
    return *_tapEventsView;
}

TapEventNoticePanel& StartTapEventView::GetTapEventNoticePanel() const {
    return *_tapEventNoticePanel;
}

}
