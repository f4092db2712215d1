/*
 * Runs the tapping part of an event, from the first tap to the moment time is up. Setup fills the
 * texts, and OnShowStart subscribes to the clock and opens tapping. A tap goes to the event first,
 * then to the counters, then to TapEffects, which the subclasses extend to float the amount won.
 * When the event ends, EndEvent closes tapping, plays the toy out and calls Hide, and OnHideStart
 * passes the event on to TapEventsView.
 */
#include "game/screens/tap_events/PlayTapEventScreen.h"

#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "framework/production/tap_events/TapEventsModule.h"
#include "game/screens/tap_events/EventTapEffect.h"
#include "game/screens/tap_events/FormatTenths.h"
#include "game/screens/tap_events/TapEventsView.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/effects/ObjectPoolsManager.h"

namespace com::Ostavel::Mirefold {

void PlayTapEventScreen::Describe(Type<PlayTapEventScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("specifier", &PlayTapEventScreen::_specifier)
        .Field("tapEventPanel", &PlayTapEventScreen::_tapEventPanel)
        .Field("nameText", &PlayTapEventScreen::_nameText)
        .Field("recordText", &PlayTapEventScreen::_recordText)
        .Field("timeLeftSlider", &PlayTapEventScreen::_timeLeftSlider)
        .Field("timeLeftText", &PlayTapEventScreen::_timeLeftText)
        .Field("tapsCounterText", &PlayTapEventScreen::_tapsCounterText)
        .Field("totalTapsValueText", &PlayTapEventScreen::_totalTapsValueText)
        .Field("currencyOffset", &PlayTapEventScreen::_currencyOffset)
        .Field("tapPanel", &PlayTapEventScreen::_tapPanel)
        .Field("eventTapEffect", &PlayTapEventScreen::_eventTapEffect)
        .Action("Tap", &PlayTapEventScreen::Tap);
}

void PlayTapEventScreen::Setup(TapEvent& tapEvent) {
    // Has to be set before ShowTimeLeft and SetTapEventValues, which both read the event through
    // this pointer.
    _tapEvent = tapEvent.shared_from_this();
    _nameText->SetText(tapEvent.Model().Name());
    _recordText->SetText(Localization::Translate("TapEvents_Record", tapEvent.Model().Record()));
    _timeLeftSlider->SetMaxValue(tapEvent.Model().EventDuration());
    ShowTimeLeft();
    SetTapEventValues();
}

void PlayTapEventScreen::Tap() {
    // True only between OnShowStart and StopCounting, so taps during the closing animation neither
    // count nor show anything.
    if (!_canTap)
        return;
    const double tapValue = _tapEvent->Tap();
    SetTapEventValues();
    TapEffects(tapValue);
}

void PlayTapEventScreen::Back() {
    GameAudioController::Instance()->PlayWarningSound();
}

void PlayTapEventScreen::TapEffects(double) {
    constexpr double spacing = 0.1;
    // The tap has been counted by now; only its effects are limited, measured from the last ones
    // shown. Of taps at 2.00, 2.06 and 2.12 seconds, the first and third show effects. The touch
    // count is tested because the position below comes from the last touch in the list.
    if (Input::TouchCount() == 0 || Time::Game() - _lastTapTime <= spacing)
        return;
    _lastTapTime = Time::Game();
    const Vector2 point = Camera::Main()->ScreenToWorld(Input::Touches().back().position);
    ObjectPoolsManager::Instance()->GetTapEffectsPool().Activate(_tapPanel, point);
    _eventTapEffect->Play(point);
    GameAudioController::Instance()->PlayAudio(_tapEvent->Model().HitSoundEvent());
}

void PlayTapEventScreen::ShowTapValue(double tapValue) {
    // The first amount is formatted and kept, so rapid taps do no formatting. Later calls show the
    // kept text and do not read tapValue.
    if (_tapValueText.empty())
        _tapValueText = CurrencyView::FormatCurrencyWithTint(*_tapEvent->Model().Currency(), tapValue, false);
    ObjectPoolsManager::Instance()->GetCurrencyTextEffectPool().Activate(_tapValueText, _totalTapsValueText,
                                                                         _currencyOffset, false);
}

void PlayTapEventScreen::OnShowStart() {
    ObjectPoolsManager::Instance()->GetTapEffectsPool().Initialize();
    Controller().OnTimeLeftChange.Subscribe(this, &PlayTapEventScreen::ShowTimeLeft);
    TapEvent::OnEventEnd.Subscribe(this, [this] { Routines::Run(this, EndEvent()); });
    _canTap = true;
    GameAudioController::Instance()->PlayTapEventStartSound();
    GameAudioController::Instance()->PlayTapEventMusic();
}

void PlayTapEventScreen::OnHideStart() {
    // After EndEvent this finds nothing left to stop; it matters for a hide that began some other
    // way.
    StopCounting();
    Context().GetTapEventsView().PlayTapEventEnd(*_tapEvent);
}

void PlayTapEventScreen::PlayHide() {
    // FinishHide waits for the panel to shrink, so OnHideEnd does not clear the tap effects while
    // the panel is still in sight.
    Tweens::Scale(_tapEventPanel, 0, 0.3f).SetEase(Ease::InOutQuad).OnComplete(this, [this] { FinishHide(); });
}

void PlayTapEventScreen::OnHideEnd() {
    ObjectPoolsManager::Instance()->GetTapEffectsPool().Clear();
}

TapEventsController& PlayTapEventScreen::Controller() const {
    return _tapEvent->Context().Controller();
}

void PlayTapEventScreen::SetTapEventValues() {
    _tapsCounterText->SetText(Localization::Translate("TapEvents_Taps", _tapEvent->TapsCounter()));
    _totalTapsValueText->SetText(
        _tapEvent->Model().Currency()->Model().FormatCurrencyWithColor(_tapEvent->TapsReward()));
}

void PlayTapEventScreen::ShowTimeLeft() {
    _timeLeftText->SetText(FormatTenths(_specifier, Controller().TimeLeft()));
    _timeLeftSlider->SetValue(Controller().TimeLeft());
}

void PlayTapEventScreen::StopCounting() {
    _canTap = false;
    Controller().OnTimeLeftChange.UnsubscribeAll(this);
    TapEvent::OnEventEnd.UnsubscribeAll(this);
}

Routine PlayTapEventScreen::EndEvent() {
    // Comes first so that a late change of the clock cannot write over the time-over text set
    // below, and so that a further end of the event does not start this routine again.
    StopCounting();
    GameAudioController::Instance()->PlayTapEventEndSound();
    GameAudioController::Instance()->StopMusic();
    _timeLeftText->SetTerm("TapEvents_TimeOver");
    co_await Seconds(0.6);

    Node& toy = _eventTapEffect->GetNode();
    // The toy rises by its own height: from y = 100 with a height of 300 it goes to 400. It is
    // switched off before it is put back, so the jump is not seen. With the pauses, Hide comes
    // about 2.4 seconds after the end.
    const Vector2 rest = toy.AnchoredPosition();
    co_await Tweens::AnchorMoveY(toy, rest.y + toy.Size().y, 1.5f).SetEase(Ease::InQuad).End();
    toy.SetActive(false);
    toy.SetAnchoredPosition(rest);
    co_await Seconds(0.3);
    Hide();
}

void SoftCurrencyTapEventScreen::TapEffects(double tapValue) {
    PlayTapEventScreen::TapEffects(tapValue);
    // Runs even when the base skipped its effects for coming too soon, so no paying tap goes
    // without its amount.
    ShowTapValue(tapValue);
}

void HardCurrencyTapEventScreen::TapEffects(double tapValue) {
    PlayTapEventScreen::TapEffects(tapValue);
    // A tap that won nothing floats nothing, and this also keeps a zero from becoming the text
    // that ShowTapValue holds on to.
    if (tapValue > 0)
        ShowTapValue(tapValue);
}

void PlayTapEventView::Describe(Type<PlayTapEventView>& type) {
    type.Extends<ScreenView>().FromScene("tapEventsView", &PlayTapEventView::_tapEventsView);
}

PlayTapEventScreen& PlayTapEventView::Show(TapEvent& tapEvent) {
    // The event's key picks the template, and both settings have to be in place before the base's
    // Show brings the screen up.
    SetScreenTemplate("PlayTapEventScreens/" + tapEvent.Model().Key());
    SetIdentifier(tapEvent.Model().Screen<EScreen>());
    return ViewOf::Show(tapEvent);
}

TapEventsView& PlayTapEventView::GetTapEventsView() const {
    return *_tapEventsView;
}

}
