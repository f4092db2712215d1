/*
 * Reveals a link either at the start or later. Once the modules have loaded, Start leaves the
 * reveal to Open if Watch returns true; otherwise it reveals at once and raises OnUnlock with
 * false where that is wanted.
 */
#include "game/shell/links/SidePanelLink.h"

#include "engine/scene/Prefab.h"
#include "framework/core/modules/When.h"

namespace com::Ostavel::Mirefold {

void SidePanelLink::Describe(Type<SidePanelLink>& type) {
    type.Extends<ConditionGate>()
        .Optional("sidePanel", &SidePanelLink::_sidePanel)
        .Field("panel", &SidePanelLink::_panel);
}

void SidePanelLink::ShowPanel(bool shown) {
    _panel->SetActive(shown);
    // Hiding one link leaves the shared side panel active, as other links may still be on it.
    if (shown && _sidePanel)
        _sidePanel->SetActive(true);
}

void SidePanelLink::Start() {
    WhenModulesLoaded(this, [this] {
        if (Watch())
            return;
        Reveal();
        if (HasCondition() || AnnouncesUnconditionalUnlock())
            OnUnlock.Raise(false);
    });
}

void SidePanelLink::Unlock(bool animated) {
    Reveal();
    OnUnlock.Raise(animated);
}

}
