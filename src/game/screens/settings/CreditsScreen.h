#pragma once

#include "game/screens/settings/SettingsPanel.h"

namespace com::Ostavel::Mirefold {

class CreditsView;

/// Says what the game is made with.
class CreditsScreen : public SettingsPanelOf<CreditsView> {};

class CreditsView : public SettingsPanelViewOf<CreditsScreen> {
public:
    CreditsView() : SettingsPanelViewOf(EScreen::Settings_Credits, false) {}
};

}
