/*
 * Carries a tap event from its arrival at the entrance through the start, play and end panels. An
 * active event starts AwaitEntrance, which drops the entrance in once the camera is high enough.
 * Show opens the start panel, and the screens then call back into StartTapEvent, PlayTapEventEnd
 * and TapEventHide. Show stops the controller from changing the event, so each way out has to
 * allow it again, as PlayTapEventEnd and TapEventHide do. _entranceAnimationVisible pairs
 * ShowEntrance with HideEntrance.
 */
#include "game/screens/tap_events/TapEventsView.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/core/modules/When.h"
#include "framework/production/tap_events/TapEventsModule.h"
#include "game/screens/tap_events/EndTapEventScreen.h"
#include "game/screens/tap_events/PlayTapEventScreen.h"
#include "game/screens/tap_events/StartTapEventScreen.h"
#include "game/shell/audio/GameAudioController.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "kit/screens/ScreenTransition.h"
#include "kit/screens/UntilHidden.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float raisedHeight = 680;
constexpr float fadeTime = 0.3f;
constexpr float cameraMoveTime = 0.02f;

}

void TapEventsView::Describe(Type<TapEventsView>& type) {
    type.Extends<Behaviour>()
        .Field("tapEventsModule", &TapEventsView::_tapEventsModule)
        .FromScene("startTapEventView", &TapEventsView::_startTapEventView)
        .FromScene("playTapEventView", &TapEventsView::_playTapEventView)
        .FromScene("endTapEventView", &TapEventsView::_endTapEventView)
        .FromScene("cameraDrag", &TapEventsView::_cameraDrag)
        .Field("overlay", &TapEventsView::_overlay)
        .Field("tapEventsParticles", &TapEventsView::_tapEventsParticles)
        .Field("tapEventInfoText", &TapEventsView::_tapEventInfoText)
        .Field("newEventNotificationShowPosition", &TapEventsView::_newEventNotificationShowPosition)
        .Field("elementsToHideOnStartEvent", &TapEventsView::_elementsToHideOnStartEvent)
        .Field("tapEventEntranceContainer", &TapEventsView::_tapEventEntranceContainer)
        .Action("Show", &TapEventsView::Show)
        .Action("ConfirmTapEvent", &TapEventsView::StartTapEvent);
}

StartTapEventView& TapEventsView::GetStartTapEventView() const {
    return *_startTapEventView;
}

PlayTapEventView& TapEventsView::GetPlayTapEventView() const {
    return *_playTapEventView;
}

EndTapEventView& TapEventsView::GetEndTapEventView() const {
    return *_endTapEventView;
}

void TapEventsView::Show() {
    // The end of that hide starts the play or lets the event time out, so it comes before the look at the state.
    if (_startTapEventView->HasScreen())
        _startTapEventView->Screen().FinishHide();
    if (!_tapEventsModule->IsInitialized() || Controller().State() != TapEventsController::EState::Active)
        return;
    Controller().SetCanChangeEvent(false);
    GameAudioController::Instance()->PlayGenericButtonSound();

    // A second request while the camera is still moving drops the first one's subscription, so the
    // panel opens once.
    _cameraDrag->OnAutoMoveEnd.UnsubscribeAll(this);
    if (_cameraDrag->GetNode().Position().y == _cameraDrag->MaxPosition()) {
        ShowConfirmPanel();
    } else {
        // Subscribed before the move begins, so its end cannot be missed.
        _cameraDrag->OnAutoMoveEnd.SubscribeOnce(this, [this] { ShowConfirmPanel(); });
        _cameraDrag->AutoMove(_cameraDrag->MaxPosition(), cameraMoveTime);
    }
    OnEventShow.Raise();
}

void TapEventsView::MoveToEntrance() {
    // From further down only the camera moves, and opening the event takes another request.
    if (_cameraDrag->CheckVerticalSoftLimit())
        Show();
    else
        _cameraDrag->AutoMove(_cameraDrag->MaxPosition(), cameraMoveTime);
}

void TapEventsView::StartTapEvent() {
    for (Node* element : _elementsToHideOnStartEvent)
        element->SetActive(false);
    HideEntrance();
    // The event is started before its screen is shown, because that screen's Setup reads the
    // controller's time left straight away.
    Controller().StartTapEvent();
    _playTapEventView->Show(*Controller().CurrentEvent());
}

// Called as the play screen begins to hide, so the end panel is opened while the other is still
// shrinking. The end panel gets its event before the controller is free to move on to another.
void TapEventsView::PlayTapEventEnd(TapEvent& tapEvent) {
    for (Node* element : _elementsToHideOnStartEvent)
        element->SetActive(true);
    ShowEndPanel(tapEvent);
    Controller().SetCanChangeEvent(true);
}

void TapEventsView::ShowEndPanel(TapEvent& tapEvent) {
    _endTapEventView->Show(tapEvent);
}

void TapEventsView::TapEventHide() {
    // Undoes the lock that the start view leaves on the camera.
    _cameraDrag->SetMovementLocked(false);
    Controller().SetCanChangeEvent(true);
    OnEventHide.Raise();
}

void TapEventsView::Start() {
    WhenInitialized(this, _tapEventsModule, [this] {
        Controller().OnEventActive.Subscribe(this, &TapEventsView::Controller_OnEventActive);
        Controller().OnEventTimeout.Subscribe(this, &TapEventsView::HideEntrance);
    });
}

TapEventsController& TapEventsView::Controller() const {
    return _tapEventsModule->Controller();
}

void TapEventsView::Controller_OnEventActive() {
    GameAudioController::Instance()->PlayTapEventAppearSound();
    // A newer event replaces the wait of an older one, so two waits cannot both drop an entrance.
    _awaitingEntrance.Kill();
    _awaitingEntrance = Routines::Run(this, AwaitEntrance());
}

Routine TapEventsView::AwaitEntrance() {
    // Only the screen in front at this moment is waited for.
    if (!ViewManager::CurrentScreens().empty())
        co_await UntilHidden(ViewManager::CurrentScreens().front());
    // With a show position of 500, a camera at 480 keeps waiting and one at 500 goes on.
    while (_cameraDrag->GetNode().Position().y < _newEventNotificationShowPosition)
        co_await NextFrame();
    ShowEntrance();
}

void TapEventsView::ShowEntrance() {
    if (std::exchange(_entranceAnimationVisible, true))
        return;
    // Completed rather than killed: if the last entrance is still leaving, its callback has to
    // destroy that node and switch the overlay off before the lines below replace the node and
    // switch the overlay on.
    _entranceTween.Complete();
    const TapEventModel& model = Controller().CurrentEvent()->Model();
    _tapEventsParticles->SetActive(true);
    _tapEventEntrance = &Prefab::Named("TapEventEntrances/" + model.Key()).Instantiate(_tapEventEntranceContainer);
    _tapEventEntrance->SetAnchoredPosition({0, raisedHeight});
    _tapEventInfoText->SetText(model.Info());
    ScreenTransition::PopIn(_tapEventInfoText);
    _overlay->SetActive(true);
    _entranceTween = Tweens::Sequence(this)
                         .Append(Tweens::Fade(_overlay, 0.5f, fadeTime))
                         .Join(Tweens::AnchorMoveY(_tapEventEntrance, 0, 0.6f).SetEase(Ease::OutBounce));
    OnEventEntranceShow.Raise();
}

void TapEventsView::HideEntrance() {
    // Comes before the visibility check, because an event can time out before its entrance was
    // ever shown, and the wait would then drop one in for an event that is gone.
    _awaitingEntrance.Kill();
    if (!std::exchange(_entranceAnimationVisible, false))
        return;
    _tapEventsParticles->SetActive(false);
    _tapEventInfoText->SetActive(false);
    _tapEventInfoText->SetText("");
    // Here the fall is simply cut short, and the entrance rises from wherever it has got to.
    _entranceTween.Kill();
    _entranceTween = Tweens::Sequence(this)
                         .Append(Tweens::AnchorMoveY(_tapEventEntrance, raisedHeight, fadeTime))
                         .Join(Tweens::Fade(_overlay, 0, fadeTime))
                         .OnComplete(this, [this] {
                             // The field is emptied as the node is destroyed, so it does not keep
                             // pointing at an entrance that is gone.
                             std::exchange(_tapEventEntrance, nullptr)->Destroy();
                             _overlay->SetActive(false);
                         });
}

void TapEventsView::ShowConfirmPanel() {
    _startTapEventView->Show(*Controller().CurrentEvent());
}

}
