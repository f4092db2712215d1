/*
 * Opens the terms popup at scene start while the stored flag is 0, and treats the start of hiding
 * as acceptance.
 */
#include "game/screens/terms/AcceptTermsOfUseScreen.h"

#include "game/state/player/GameStateModule.h"
#include "kit/screens/ScreenSounds.h"
#include "platform/device/Preferences.h"

namespace com::Ostavel::Mirefold {

void AcceptTermsOfUseScreen::Back() {
    ScreenSounds::OnRefusal.Raise();
}

void AcceptTermsOfUseView::Describe(Type<AcceptTermsOfUseView>& type) {
    type.Extends<ScreenView>().Field("gameState", &AcceptTermsOfUseView::_gameState);
}

void AcceptTermsOfUseView::StoreAcceptance() {
    Preferences::SetInt(TERMS_OF_USE_ACCEPTED_KEY, 1);
    Preferences::Save();
}

void AcceptTermsOfUseView::Start() {
    // StoreAcceptance writes 1 under this same key, so once that is stored the popup stays closed.
    if (Preferences::GetInt(TERMS_OF_USE_ACCEPTED_KEY) == 0)
        Show();
}

void AcceptTermsOfUseView::HideStart() {
    // The flag is saved before the flow step is registered and the base class goes on hiding.
    StoreAcceptance();
    _gameState->GetFtueStateController().RegisterFirstTimeFlowStep(EFirstTimeFlowStep::TermsOfUse_Accept);
    ViewOf::HideStart();
}

}
