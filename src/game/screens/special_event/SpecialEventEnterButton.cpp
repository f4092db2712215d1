/*
 * Shows the button that leads to the special event, with a countdown to its beginning and then to
 * its end. The event hooks start or stop the countdown, and the button is visible only while one
 * runs and _isActive allows it.
 */
#include "game/screens/special_event/SpecialEventEnterButton.h"

#include "engine/text/Text.h"
#include "game/screens/special_event/Countdown.h"
#include "game/screens/special_event/SpecialEventEnterScreen.h"
#include "game/state/special_event/SpecialEventModule.h"

namespace com::Ostavel::Mirefold {

void SpecialEventEnterButton::Describe(Type<SpecialEventEnterButton>& type) {
    type.Extends<Behaviour>()
        .FromScene("specialEventEnterView", &SpecialEventEnterButton::_specialEventEnterView)
        .Field("enterButton", &SpecialEventEnterButton::_enterButton)
        .Field("haloImage", &SpecialEventEnterButton::_haloImage)
        .Field("timeLeftText", &SpecialEventEnterButton::_timeLeftText)
        .Field("isActive", &SpecialEventEnterButton::_isActive)
        .Action("ShowSpecialEventEnter", &SpecialEventEnterButton::ShowSpecialEventEnter);
}

void SpecialEventEnterButton::SetActive(bool active) {
    _isActive = active;
    // Turning the button on without a running countdown leaves it hidden; the flag is kept and
    // CountDown applies it later.
    _enterButton->SetActive(active && _countdown.IsRunning());
}

void SpecialEventEnterButton::ShowSpecialEventEnter() {
    _specialEventEnterView->Show();
}

void SpecialEventEnterButton::Start() {
    _enterButton->SetActive(false);
    if (_specialEventEnterView)
        Follow(_specialEventEnterView->GetSpecialEventModule());
}

void SpecialEventEnterButton::OnEventAhead() {
    // The event is asked at each tick, so the text follows the event's own clock.
    CountDown([this] { return GetEvent().TimeToBegin(); });
}

void SpecialEventEnterButton::OnEventRunning() {
    _haloImage->SetActive(true);
    CountDown([this] { return GetEvent().TimeToEnd(); });
}

void SpecialEventEnterButton::OnEventEnd() {
    // Killed as well as hidden, so that a later SetActive(true) cannot bring the button back.
    _countdown.Kill();
    _enterButton->SetActive(false);
}

void SpecialEventEnterButton::CountDown(std::function<double()> secondsLeft) {
    // When the event begins, the countdown to its start may still run, and two routines would
    // write different times into the same text.
    _countdown.Kill();
    _countdown = ShowCountdown(*_timeLeftText, std::move(secondsLeft));
    _enterButton->SetActive(_isActive);
}

}
