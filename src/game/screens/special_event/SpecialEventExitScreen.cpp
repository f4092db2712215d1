/*
 * Leads from the event's scene back to the scene bound as backScene: the menu view opens, switches
 * to or warns about the exit tab, the screen plays a sound when it begins to show, and its action
 * changes the scene.
 */
#include "game/screens/special_event/SpecialEventExitScreen.h"

#include "framework/core/scenes/ScenesManager.h"
#include "game/shell/audio/GameAudioController.h"

namespace com::Ostavel::Mirefold {

void SpecialEventExitScreen::Describe(Type<SpecialEventExitScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("backScene", &SpecialEventExitScreen::_backScene)
        .Action("ReturnToGameScene", &SpecialEventExitScreen::ReturnToGameScene);
}

void SpecialEventExitScreen::ReturnToGameScene() {
    GameAudioController::Instance()->PlayGenericButtonSound();
    ScenesManager::ChangeScene(_backScene);
}

void SpecialEventExitScreen::OnShowStart() {
    GameAudioController::Instance()->PlayGenericButtonSound();
}

// Listeners hear of real changes only: exchange stores the new value and returns the old one, so
// SetEnabled(true) on a fresh view, which starts enabled, raises nothing.
void SpecialEventExitView::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        OnEnableChange.Raise();
}

void SpecialEventMenuView::Describe(Type<SpecialEventMenuView>& type) {
    type.Extends<MenuView>()
        .Field("specialEventExit", &SpecialEventMenuView::_specialEventExit)
        .Action("ShowSpecialEventExitView", &SpecialEventMenuView::ShowSpecialEventExitView)
        .Action("SwitchSpecialEventExitView", &SpecialEventMenuView::SwitchSpecialEventExitView)
        .Action("ShowSpecialEventExitLockedWarning", &SpecialEventMenuView::ShowSpecialEventExitLockedWarning);
}

}
