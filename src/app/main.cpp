#include "app/Checkers.h"
#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameFailure.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/window/Window.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "platform/device/Device.h"
#include <BuildName.h>

#include <CLI/CLI.hpp>
#include <random>

namespace com::Ostavel::Mirefold {
namespace {

void Play(const LaunchOptions& options) {
    Random::Seed(std::random_device()());
    HalcyraFramework::BigNumbersHelper::SetDecimalSeparator(Device::DecimalSeparator());
    // The window comes first: without a display, the saves are left untouched.
    Window window(Device::ProductName().c_str(), options.width, options.height);
    const SystemClock clock;
    const Game game(options, clock);
    Audio::UseDevice();
    window.SetIcon(Resources::Get<Sprite>("app/icon"));

    window.Run();
    game.ThrowIfLoadingFailed();
    if (!Device::IsRelaunchRequested())
        Application::Quit();
    // Told as a start that fails is, once the window is gone.
    if (!GameFailure::Reason().empty())
        throw std::runtime_error(GameFailure::Reason());
}

}
}

int main(int argc, char** argv) {
    using namespace com::Ostavel;

    CLI::App parser("Mirefold: a market among the roots of a marsh.", "mirefold");
    // Each mistake says where the options are told.
    parser.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return "mirefold: " + CLI::FailureMessage::simple(app, error);
    });
    bool isStarting = false;
    try {
        Mirefold::LaunchOptions options;
        options.AddTo(parser);
        Mirefold::Checkers checkers;
        checkers.AddTo(parser);
        // A plain flag rather than CLI11's own, which answers as soon as it is met and takes any stray word after it.
        bool version = false;
        parser.add_flag("--version", version, "Print the version and the build, and quit");
        parser.parse(argc, argv);
        if (version) {
            std::cout << MIREFOLD_BUILD_NAME << '\n';
            return EXIT_SUCCESS;
        }
        if (checkers.IsChosen())
            return checkers.Run(std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
        isStarting = true;

        Mirefold::Play(options);
        Platform::RelaunchIfRequested(argc, argv);
        return Device::IsRelaunchRequested() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const CLI::ParseError& request) {
        return parser.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "mirefold: " << error.what() << '\n';
        // Options and checks are given in a terminal; a game that was started from a menu has none to read this in.
        if (std::string message = error.what(); isStarting && !message.empty()) {
            message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
            Window::ShowError(Device::ProductName(), message);
        }
        return EXIT_FAILURE;
    }
}
