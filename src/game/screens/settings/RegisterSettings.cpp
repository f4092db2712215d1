/*
 * Hands the settings screens, their views and the parts they hold to the type registry in a single
 * call.
 */
#include "game/screens/settings/RegisterSettings.h"

#include "engine/content/Type.h"
#include "game/screens/settings/CreditsScreen.h"
#include "game/screens/settings/LanguageScreen.h"
#include "game/screens/settings/NotificationsScreen.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/screens/settings/StatisticsScreen.h"
#include "game/screens/settings/cloud/CloudScreen.h"
#include "game/screens/settings/cloud/ConfirmPanel.h"

namespace com::Ostavel::Mirefold {

void RegisterSettings() {
    // Parts such as OnOffButton and GeneratorStatsPanel are listed beside the screens that use
    // them; a new panel needs its screen and view added here.
    Types::Register<OnOffButton, SettingsScreen, SettingsView, LanguageButton, LanguageScreen, LanguageView,
                    NotificationsScreen, NotificationsView, GeneratorStatsPanel, StatisticsScreen, StatisticsView,
                    CreditsScreen, CreditsView, ConfirmPanel, CloudScreen, CloudView>();
}

}
