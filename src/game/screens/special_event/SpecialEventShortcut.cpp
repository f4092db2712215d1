/*
 * Shows a link with the event's remaining time while the event runs, and sends a tap on to the
 * enter screen or to the exit tab. The base class drives it: Start hides the link and begins to
 * follow, and the hooks then show it, count down and settle its last look.
 */
#include "game/screens/special_event/SpecialEventShortcut.h"

#include "engine/text/Text.h"
#include "game/screens/special_event/Countdown.h"
#include "game/screens/special_event/SpecialEventEnterScreen.h"
#include "game/screens/special_event/SpecialEventExitScreen.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/special_event/SpecialEventModule.h"

namespace com::Ostavel::Mirefold {

void SpecialEventShortcut::Describe(Type<SpecialEventShortcut>& type) {
    type.Extends<Behaviour>()
        .Field("specialEvent", &SpecialEventShortcut::_specialEvent)
        .FromScene("specialEventEnterView", &SpecialEventShortcut::_specialEventEnterView)
        .FromScene("specialEventMenuView", &SpecialEventShortcut::_specialEventMenuView)
        .Field("linkPanel", &SpecialEventShortcut::_linkPanel)
        .Field("timeLeftText", &SpecialEventShortcut::_timeLeftText)
        .Action("GoToSpecialEvent", &SpecialEventShortcut::GoToSpecialEvent)
        .Action("GoToGame", &SpecialEventShortcut::GoToGame);
}

void SpecialEventShortcut::GoToSpecialEvent() {
    OnInteract.Raise();
    _specialEventEnterView->Show();
}

void SpecialEventShortcut::GoToGame() {
    OnInteract.Raise();
    _specialEventMenuView->ShowSpecialEventExitView();
}

void SpecialEventShortcut::Start() {
    // Before Follow, which may call OnEventRunning at once and show the panel; hidden afterwards,
    // it would stay hidden.
    _linkPanel->SetActive(false);
    Follow(*_specialEvent);
}

void SpecialEventShortcut::OnEventRunning() {
    _countdown = ShowCountdown(
        *_timeLeftText, [this] { return GetEvent().TimeToEnd(); }, {}, 1);
    _linkPanel->SetActive(true);
}

void SpecialEventShortcut::OnEventEnd() {
    _countdown.Kill();
    // In the event's scene the link stays as the way back; elsewhere it would lead to an event
    // that is over.
    if (GameStateManager::IsSpecialEvent())
        _timeLeftText->SetTerm(EndedTerm);
    else
        _linkPanel->SetActive(false);
}

}
