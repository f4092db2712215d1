#pragma once

#include "game/screens/settings/OnOffButton.h"
#include "game/screens/settings/SettingsPanel.h"

namespace com::Ostavel::Mirefold {

class LanguageScreen;
class LanguageView;

/// One language on offer; it is on while that language is the current one.
class LanguageButton : public OnOffButton {
public:
    static void Describe(Type<LanguageButton>& type);

    void Setup(LanguageScreen& screen);
    void Set(std::string_view currentLanguage) { SetOn(_language == currentLanguage); }
    void SetLanguage();

private:
    std::string _language;
    Handle<LanguageScreen> _screen;
};

/// Lets the player choose the game's language.
class LanguageScreen : public SettingsPanelOf<LanguageView> {
public:
    static void Describe(Type<LanguageScreen>& type);

    void SetLanguage(std::string_view language);

private:
    void OnSetup() override;
    void MarkCurrentLanguage();

    std::vector<Handle<LanguageButton>> _languageButtons;
};

class LanguageView : public SettingsPanelViewOf<LanguageScreen> {
public:
    LanguageView() : SettingsPanelViewOf(EScreen::Settings_Language) {}
};

}
