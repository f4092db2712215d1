/*
 * Runs the overlay through two states, waiting and failed, told apart by `_isFailVisible`. While
 * waiting, a delayed countdown may appear and `Hide` works normally; `ShowRequestFail` swaps the
 * panels, after which `HideRequestFail` is the way out. Both ways lead through `PlayHide`, which
 * animates the panel in view and then calls `FinishHide`. The view mutes the sound around all
 * this.
 */
#include "game/shell/videos/RequestAdScreen.h"

#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/state/Framework.h"
#include "kit/screens/ScreenTransition.h"

namespace com::Ostavel::Mirefold {
void RequestAdScreen::Describe(Type<RequestAdScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("requestingAdPanel", &RequestAdScreen::_requestingAdPanel)
        .Field("overlayImage", &RequestAdScreen::_overlayImage)
        .Field("timeoutText", &RequestAdScreen::_timeoutText)
        .Field("requestAdFailPanel", &RequestAdScreen::_requestAdFailPanel)
        .Field("failMessageText", &RequestAdScreen::_failMessageText)
        .Field("confirmButton", &RequestAdScreen::_confirmButton)
        .Optional("connectionFailPicture", &RequestAdScreen::_connectionFailPicture)
        .Optional("timeoutPicture", &RequestAdScreen::_timeoutPicture)
        .Action("HideRequestFail", &RequestAdScreen::HideRequestFail);
}

void RequestAdScreen::Hide() {
    if (!_isFailVisible)
        ScreenOf::Hide();
}

void RequestAdScreen::Back() {
    GameAudioController::Instance()->PlayWarningSound();
}

void RequestAdScreen::StartAdRequest(double timeoutEndTime) {
    EndTimeout();
    _countdown = Routines::Run(this, CountDown(timeoutEndTime));
}

void RequestAdScreen::EndTimeout() {
    // The text is switched off here as well, because a killed countdown does not reach its own
    // last line.
    _timeoutText->SetActive(false);
    _countdown.Kill();
}

void RequestAdScreen::ShowRequestFail(Term failMessageTerm) {
    EndTimeout();
    _requestingAdPanel->SetActive(false);
    const bool noConnection = failMessageTerm == Term(ConnectionFailTerm);
    // The pictures are optional and are switched as a pair; with one of them absent, both stay as
    // they are.
    if (_connectionFailPicture && _timeoutPicture) {
        _connectionFailPicture->SetActive(noConnection);
        _timeoutPicture->SetActive(!noConnection);
    }
    _failMessageText->SetTerm(std::move(failMessageTerm));
    // A second failure replaces the message and picture but does not replay the opening.
    if (std::exchange(_isFailVisible, true))
        return;
    // The button pops in after the panel has unfolded, so it cannot be pressed during those 0.3
    // seconds.
    _confirmButton->SetActive(false);
    _requestAdFailPanel->SetScale({1, 0});
    _requestAdFailPanel->SetActive(true);
    Tweens::Scale(_requestAdFailPanel, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        ScreenTransition::PopIn(_confirmButton);
    });
}

void RequestAdScreen::HideRequestFail() {
    // Calls the base directly, because this class's own `Hide` refuses while the failure is
    // visible.
    if (_isFailVisible)
        ScreenOf::Hide();
}

void RequestAdScreen::PlayShow() {
    _overlayImage->SetAlpha(0.8f);
}

void RequestAdScreen::PlayHide() {
    const float seconds = _isFailVisible ? 0.3f : 0.05f;
    Tweens::Sequence(this)
        .Append(Tweens::Fade(_overlayImage, 0, seconds))
        .Join(_isFailVisible ? Tweens::Scale(_requestAdFailPanel, 0, seconds).SetEase(Ease::InBack)
                             : Tweens::Scale(_requestingAdPanel, 0, seconds))
        .OnComplete(this, [this] { FinishHide(); });
}

Routine RequestAdScreen::CountDown(double endTime) {
    // With a limit of 20 seconds, the text appears after 5 and starts at about 15. A shorter wait
    // ends without showing it.
    co_await Seconds(5);
    _timeoutText->SetActive(true);
    // The remainder is taken from the clock on each pass, so late wake-ups do not add up.
    while (Time::Real() < endTime) {
        _timeoutText->SetText(BigNumbersHelper::FormatAsTime(static_cast<float>(endTime - Time::Real()), true));
        co_await Seconds(0.1);
    }
    _timeoutText->SetActive(false);
}

void RequestAdView::ShowStart() {
    ViewOf::ShowStart();
    GameAudioController::Instance()->SetMute(true);
}

// Undoes the mute from `ShowStart`; without this the game would stay silent after the overlay.
void RequestAdView::HideEnd() {
    ViewOf::HideEnd();
    GameAudioController::Instance()->SetMute(false);
}

}
