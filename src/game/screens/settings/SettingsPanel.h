#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ScreenSounds.h"
#include "kit/screens/ViewOf.h"

/// \file
/// The bases of a screen and view that open over the settings menu.

namespace com::Ostavel::Mirefold {

/// Comes and goes at once, with the usual sounds.
template <class TView>
class SettingsPanelOf : public ScreenOf<TView> {
private:
    void PlayShow() override { ScreenSounds::OnOpen.Raise(); }
    void PlayHide() override {
        ScreenSounds::OnClose.Raise();
        this->FinishHide();
    }
};

/// Leaves the camera alone, since the settings menu has locked it.
template <class TScreen>
class SettingsPanelViewOf : public ViewOf<TScreen> {
protected:
    explicit SettingsPanelViewOf(EScreen identifier, bool onHideComesLast = true)
        : ViewOf<TScreen>({.identifier = identifier,
                           .camera = ViewOptions::Camera::Untouched,
                           .onHideComesLast = onHideComesLast}) {}
};

}
