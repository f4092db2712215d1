#include "app/Game.h"

#include "app/Checkers.h"
#include "app/GameFiles.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/UncaughtWatch.h"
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

/// "$XDG_CACHE_HOME/mirefold/content.cache", or "~/.cache/mirefold/content.cache"; empty where there is no such
/// folder and none can be made, and the content is then parsed at every start. Never in the install, which the
/// player may not be able to write and whose removal must leave nothing behind. Builds and installs of every version
/// share it: ContentCache gives back only what this build's parser made of the very same text.
std::filesystem::path ContentCacheFile() {
    const auto named = [](const char* variable) -> std::filesystem::path {
        const char* value = std::getenv(variable);
        return value && value[0] == '/' ? value : "";
    };
    std::filesystem::path folder = named("XDG_CACHE_HOME");
    if (folder.empty() && !named("HOME").empty())
        folder = named("HOME") / ".cache";
    if (folder.empty())
        return {};
    folder /= "mirefold";
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    return failed ? std::filesystem::path() : folder / "content.cache";
}

/// Says an error that stopped the start as the player can act on it: when it came from the game's own files, that they
/// must be installed again, and which file. Any other goes on as it came.
[[noreturn]] void Refuse(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const DataError& error) {
        GameFiles::Check();
        throw GameFiles::Damaged(error);
    } catch (const std::filesystem::filesystem_error&) {
        GameFiles::Check();
        throw;
    }
}

}

// The engine reads the atlases as it starts, before the files can be looked over.
Game::Game(const LaunchOptions& options, const Clock& clock) try : _engine(clock) {
    // A loading screen would wait for ever on a step that failed.
    Diagnostics::WatchUncaught([this](const std::exception_ptr& failure) {
        if (!_loadingFailure && !HalcyraFramework::ScenesManager::IsActive()) {
            _loadingFailure = failure;
            Application::RequestQuit();
        }
    });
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
    Content::Mount(Content::DataFolder() / "content", ContentCacheFile());

    // An installed game has no fixtures.
    if (const auto fixtures = Content::DataFolder() / "fixtures"; !options.scene.empty() && exists(fixtures))
        Content::Mount(fixtures);
    // A name mistyped on the command line is not a damaged install.
    if (!options.scene.empty() && !Content::Find(Definition::Kind::Template, options.scene))
        throw std::runtime_error("there is no scene or test fixture named \"" + options.scene + "\"");
    Scenes::LoadNow(options.scene.empty() ? bootScene : options.scene);
    Routines::Run(nullptr, GrantOnceLoaded(options.grants));
    Routines::Run(nullptr, PrepareGlyphs());
} catch (...) {
    Diagnostics::WatchUncaught(nullptr);
    Refuse(std::current_exception());
}

Game::~Game() {
    Diagnostics::WatchUncaught(nullptr);
}

void Game::ThrowIfLoadingFailed() const {
    if (_loadingFailure)
        Refuse(_loadingFailure);
}

}
