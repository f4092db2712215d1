/*
 * Fades in an overlay, then shows the loading panel, and answers the back action with a warning
 * sound.
 */
#include "game/shell/busy/LoadingScreen.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/shell/audio/GameAudioController.h"

namespace com::Ostavel::Mirefold {

void LoadingScreen::Describe(Type<LoadingScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("loadingPanel", &LoadingScreen::_loadingPanel)
        .Field("overlayImage", &LoadingScreen::_overlayImage);
}

void LoadingScreen::Back() {
    GameAudioController::Instance()->PlayWarningSound();
}

void LoadingScreen::PlayShow() {
    // Starting from transparent makes each showing fade in afresh; the panel waits until the fade
    // is complete.
    _overlayImage->SetAlpha(0);
    Tweens::Fade(_overlayImage, 0.8f, 0.2f).OnComplete(this, [this] { _loadingPanel->SetActive(true); });
}

}
