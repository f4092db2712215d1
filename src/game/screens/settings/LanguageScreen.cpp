/*
 * Applies the language picked on a panel of buttons, each of which carries one language string.
 * OnSetup must run before a press, because a button reaches the screen through the handle that
 * Setup gives it. The screen then switches Localization, stores the choice and marks the buttons
 * again.
 */
#include "game/screens/settings/LanguageScreen.h"

#include "engine/localization/Localization.h"
#include "framework/core/log/Log.h"
#include "game/shell/audio/GameAudioController.h"
#include "platform/device/Preferences.h"

namespace com::Ostavel::Mirefold {

void LanguageButton::Describe(Type<LanguageButton>& type) {
    type.Extends<OnOffButton>()
        .Field("language", &LanguageButton::_language)
        .Action("SetLanguage", &LanguageButton::SetLanguage);
}

void LanguageButton::Setup(LanguageScreen& screen) {
    _screen = &screen;
}

void LanguageButton::SetLanguage() {
    _screen->SetLanguage(_language);
}

void LanguageScreen::Describe(Type<LanguageScreen>& type) {
    type.Extends<ScreenBehaviour>().Field("languageButtons", &LanguageScreen::_languageButtons);
}

void LanguageScreen::SetLanguage(std::string_view language) {
    GameAudioController::Instance()->PlaySwitchSound();
    Localization::SetCurrentLanguage(language);
    // Stores what Localization reports after the switch, not the argument, so the saved value
    // matches the language that MarkCurrentLanguage compares the buttons with.
    Preferences::SetString("Language", Localization::CurrentLanguage());
    Log::Notice(Localization::CurrentLanguage());
    MarkCurrentLanguage();
}

void LanguageScreen::OnSetup() {
    for (const auto& button : _languageButtons)
        button->Setup(*this);
    MarkCurrentLanguage();
}

void LanguageScreen::MarkCurrentLanguage() {
    for (const auto& button : _languageButtons)
        button->Set(Localization::CurrentLanguage());
}

}
