#include "app/Game.h"

#include "app/Checkers.h"
#include "app/GameFiles.h"
#include "engine/content/Content.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "framework/core/log/Log.h"
#include "framework/core/scenes/ScenesManager.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/services/SimulatedProviders.h"
#include "game/screens/prestige/PrestigeSuccessfullScreen.h"
#include "game/screens/terms/AcceptTermsOfUseScreen.h"
#include "game/tutorials/DisableTutorial.h"
#include "platform/device/Preferences.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr std::string_view bootScene = "BootScene";
constexpr std::string_view languageKey = "ChosenLanguage";

void RememberLanguage() {
    Localization::SetCurrentLanguage(Preferences::GetString(languageKey));
    Localization::OnLocalizeEvent.Subscribe(nullptr, [] {
        Preferences::SetString(languageKey, Localization::CurrentLanguage());
        Preferences::Save();
    });
}

void Grant(const std::string& key, double amount) {
    using namespace HalcyraFramework;
    CurrencyController* currency = EconomyModule::FindCurrency(key);
    if (!currency) {
        Log::Error("--grant: there is no currency {0}", key);
        return;
    }
    currency->Add(amount);
    if (ICurrencyView* counter = currency->Model().View())
        counter->Add(amount);
}

Routine GrantOnceLoaded(std::vector<std::pair<std::string, double>> grants) {
    co_await Until([] { return HalcyraFramework::ScenesManager::IsActive(); });
    for (const auto& [key, amount] : grants)
        Grant(key, amount);
}

/// The letters beyond ASCII that the texts of both languages use.
constexpr std::u32string_view accented = U"¡«»¿É×Úáéíñóú…";

/// Draws the glyphs of the texts into the fonts in the frames after loading, within a millisecond of each, so that a
/// screen opened for the first time does not have to.
Routine PrepareGlyphs() {
    co_await Until([] { return HalcyraFramework::ScenesManager::IsActive(); });
    std::u32string characters;
    for (char32_t ascii = U' '; ascii <= U'~'; ++ascii)
        characters += ascii;
    characters += accented;
    constexpr std::chrono::microseconds budget{1000};
    auto frameStart = std::chrono::steady_clock::now();
    for (const FontWeight weight : {FontWeight::Bold, FontWeight::ExtraBold}) {
        for (const char32_t& character : characters) {
            Font::Get(weight).Prepare({&character, 1});
            if (std::chrono::steady_clock::now() - frameStart > budget) {
                co_await NextFrame();
                frameStart = std::chrono::steady_clock::now();
            }
        }
    }
}

}

// The engine reads the atlases as it starts, before the files can be looked over.
Game::Game(const LaunchOptions& options, const Clock& clock) try : _engine(clock) {
    GameFiles::Check();
    Platform::Start(options.platform);
    HalcyraFramework::SimulatedProviders::Choose(options.simulatedProviders);
    PrestigeSuccessfullView::SkipsWelcome = options.skipTutorials;
    DisableTutorial::Disable = options.skipTutorials;
    if (options.skipTutorials)
        AcceptTermsOfUseView::StoreAcceptance();
    if (options.logConsent)
        LogConsentStatus();
    RememberLanguage();
    RegisterTypes();
    Content::Mount(Content::DataFolder() / "content", Content::DataFolder() / "content.cache");

    // An installed game has no fixtures.
    if (const auto fixtures = Content::DataFolder() / "fixtures"; !options.scene.empty() && exists(fixtures))
        Content::Mount(fixtures);
    // A name mistyped on the command line is not a damaged install.
    if (!options.scene.empty() && !Content::Find(Definition::Kind::Template, options.scene))
        throw std::runtime_error("there is no scene or test fixture named \"" + options.scene + "\"");
    Scenes::LoadNow(options.scene.empty() ? bootScene : options.scene);
    Routines::Run(nullptr, GrantOnceLoaded(options.grants));
    Routines::Run(nullptr, PrepareGlyphs());
} catch (const DataError& error) {
    GameFiles::Check();
    throw GameFiles::Damaged(error);
} catch (const std::filesystem::filesystem_error&) {
    // Unless a part of them is missing, the error goes on as it came, at the end of this handler.
    GameFiles::Check();
}

}
