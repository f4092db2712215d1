#include "game/screens/exit/ConfirmExitScreen.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/core/scenes/ScenesManager.h"
#include "game/screens/road_map/RoadMapView.h"

namespace com::Ostavel::Mirefold {

void ConfirmExitScreen::Describe(Type<ConfirmExitScreen>& type) {
    type.Extends<ScreenBehaviour>().Action("Confirm", &ConfirmExitScreen::Confirm);
}

void ConfirmExitScreen::Confirm() {
    Application::RequestQuit();
}

void ConfirmExitView::OnUpdate() {
    if (!Input::BackPressed() || !ScenesManager::IsActive() || ViewManager::Back())
        return;
    // The road map's panel covers the market without being on the stack.
    if (auto* roadMap = Scenes::Find<RoadMapView>(); roadMap && roadMap->Back())
        return;
    Show();
}

/// Through the update manager, so that the key is dead while an advert has frozen the game.
void ConfirmExitView::Start() {
    UpdateManager::Instance()->Add(this);
}

}
