/*
 * Shows a banner with a countdown for the waiting event, and leads to that event when tapped. Once
 * the module is initialized, FollowController ties the banner to the controller: an active event
 * goes through Setup and Show, and a timeout, start or end goes through AutoHide. _isVisible says
 * whether the banner counts as up; its node stays active a little longer, while it rolls up.
 */
#include "game/screens/tap_events/TapEventNoticePanel.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/core/modules/When.h"
#include "framework/production/tap_events/TapEventsModule.h"
#include "game/screens/tap_events/FormatTenths.h"
#include "game/screens/tap_events/TapEventsView.h"
#include "kit/screens/ViewManager.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float unrollTime = 0.2f;

}

void TapEventNoticePanel::Describe(Type<TapEventNoticePanel>& type) {
    type.Extends<Behaviour>()
        .FromScene("tapEventsView", &TapEventNoticePanel::_tapEventsView)
        .Field("noticePanel", &TapEventNoticePanel::_noticePanel)
        .Field("noticeMessagePanel", &TapEventNoticePanel::_noticeMessagePanel)
        .Field("messageText", &TapEventNoticePanel::_messageText)
        .Field("iconImage", &TapEventNoticePanel::_iconImage)
        .Field("timerPanel", &TapEventNoticePanel::_timerPanel)
        .Field("timerText", &TapEventNoticePanel::_timerText)
        .Action("GoToTapEvent", &TapEventNoticePanel::GoToTapEvent);
}

void TapEventNoticePanel::Setup(TapEvent& tapEvent) {
    _tapEvent = tapEvent.shared_from_this();
}

void TapEventNoticePanel::Show() {
    _iconImage->SetSprite(_tapEvent->Model().NoticeIcon());
    _messageText->SetText(_tapEvent->Model().Name());
    ShowTimeLeft();
    if (std::exchange(_isVisible, true))
        return;
    // A roll-up still under way is stopped together with its callback, which would otherwise clear
    // _tapEvent and switch the panel off under the new event.
    _panelTweener.Kill();
    _noticeMessagePanel->SetScale({0, 1});
    _noticePanel->SetActive(true);
    ShowTimer(true);
    _panelTweener = Tweens::ScaleX(_noticeMessagePanel, 1, unrollTime);
}

void TapEventNoticePanel::Hide() {
    if (!std::exchange(_isVisible, false))
        return;
    _panelTweener.Kill();
    // The clearing waits until the banner has rolled up, so the icon and name stay on it for those
    // 0.2 seconds. A Show in that time cancels it.
    _panelTweener = Tweens::ScaleX(_noticeMessagePanel, 0, unrollTime).OnComplete(this, [this] {
        _noticePanel->SetActive(false);
        ShowTimer(false);
        _tapEvent = nullptr;
        _iconImage->SetSprite(nullptr);
        _messageText->SetText("");
    });
}

void TapEventNoticePanel::AutoHide() {
    // An event that starts also ends later, and both lead here; the second finds the banner down
    // and raises nothing.
    if (!_isVisible)
        return;
    OnNotice.Raise(*_tapEvent, false);
    Hide();
}

void TapEventNoticePanel::ShowTimer(bool show) {
    _timerPanel->SetActive(show);
}

void TapEventNoticePanel::GoToTapEvent() {
    if (!_isVisible)
        return;
    OnNotice.Raise(*_tapEvent, true);
    ViewManager::HideAll();
    // The banner is over every screen, so it can be tapped while a popup that has the right of way, such as the
    // earnings of a time away, waits for the stack to empty; it goes first, or each event would lead into the next.
    _goingToEvent.Kill();
    // The event may time out during the wait, so the banner is checked again before the camera
    // moves. A second tap replaces the first wait, so only one move follows.
    _goingToEvent = ViewManager::WhenStackIsEmpty(this, {.afterAnnounced = true}, [this] {
        if (_isVisible)
            _tapEventsView->MoveToEntrance();
    });
}

void TapEventNoticePanel::Start() {
    // Without a view there is no module to follow, and the banner subscribes to nothing.
    if (!_tapEventsView)
        return;
    WhenInitialized(this, &_tapEventsView->GetTapEventsModule(), &TapEventNoticePanel::FollowController);
    TapEvent::OnEventStart.Subscribe(this, &TapEventNoticePanel::AutoHide);
    TapEvent::OnEventEnd.Subscribe(this, &TapEventNoticePanel::AutoHide);
}

void TapEventNoticePanel::FollowController() {
    TapEventsController& controller = _tapEventsView->GetTapEventsModule().Controller();
    // Setup comes first because Show reads the icon and name from _tapEvent.
    controller.OnEventActive.Subscribe(this, [this](TapEvent& tapEvent) {
        Setup(tapEvent);
        Show();
    });
    controller.OnEventTimeout.Subscribe(this, &TapEventNoticePanel::AutoHide);
    // Hidden or not, the countdown keeps time.
    controller.OnTimeLeftChange.Subscribe(this, &TapEventNoticePanel::ShowTimeLeft);
}

void TapEventNoticePanel::ShowTimeLeft() {
    const float seconds = _tapEventsView->GetTapEventsModule().Controller().TimeLeft();
    // Named first: which side of a comparison is read first is not fixed, and exchange changes the other side.
    const int tenths = Saturate<int>(std::round(seconds * 10));
    // The rounding has to match FormatTenths, or the text could go stale. 9.96 and 10.02 both give
    // 100 tenths, so the second leaves the text alone. The starting value of -1 matches no time
    // from zero up, so the first one is written.
    if (std::exchange(_shownTenths, tenths) != tenths)
        _timerText->SetText(FormatTenths(TIME_SPECIFIER, seconds));
}

}
