/*
 * Declares the command-line options and has the parser write their values into the fields of
 * LaunchOptions. Plain values are bound by reference, while the size and the grants go through
 * functions that throw CLI::ValidationError on text they cannot take. The bindings point into this
 * very object, so it must not be moved or copied elsewhere between AddTo and the parsing.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace com::Ostavel::Mirefold {
namespace {

std::pair<int, int> ParseSize(const std::string& text) {
    constexpr int smallest = 90;
    constexpr int largest = 8192;
    std::istringstream words(text);
    int width = 0;
    int height = 0;
    char times = 0;
    words >> width >> times >> height;
    // The height must end the text: "540x960" reaches the end, while "540x960px" leaves letters
    // unread and is refused. A missing part leaves its variable at 0, which fails here as well.
    if (!words.eof() || times != 'x' || std::min(width, height) < smallest || std::max(width, height) > largest)
        throw CLI::ValidationError("--size", "expected a width and a height from 90 to 8192, as in 540x960");
    return {width, height};
}

std::pair<std::string, double> ParseGrant(const std::string& text) {
    // Splits at the first equals sign. The amount must also be finite, because a NaN would pass
    // the comparison with 0. The currency is not looked up here: Grant does that once the game has
    // loaded, and logs an unknown one.
    const size_t equals = text.find('=');
    double amount = 0;
    if (equals == std::string::npos || !CLI::detail::lexical_cast(text.substr(equals + 1), amount) ||
        !std::isfinite(amount) || amount <= 0)
        throw CLI::ValidationError("--grant", "expected a currency and an amount above 0, as in SoftCurrency=1e12");
    return {text.substr(0, equals), amount};
}

}

void LaunchOptions::AddTo(CLI::App& parser) {
    parser.add_option("--data-dir", platform.dataFolder, "Where saves are kept (default: $XDG_DATA_HOME/mirefold)")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { std::tie(width, height) = ParseSize(text); },
            "The window's size in pixels (default: 540x960, or less on a low display)")
        ->type_name("WxH");
    parser.add_option("--link", platform.launchLink, "Start as if opened by this link")->type_name("URL");
    // An option that fills a list would otherwise take the arguments after it too; this way each
    // use takes one value.
    parser.add_option("--service", platform.serviceFaults, "Make a local service misbehave; may be repeated")
        ->type_name("NAME=FAULT")
        ->allow_extra_args(false);

    const std::string debugAids = "Debug aids";
    parser.add_flag("--skip-tutorials", skipTutorials, "Count the terms as accepted and every tutorial as done")
        ->group(debugAids);
    parser.add_flag("--log-consent", logConsent, "Log the consent service's status at the start")->group(debugAids);
    parser
        .add_flag("--simulated-providers", simulatedProviders,
                  "Take purchases and adverts from the simulated providers")
        ->group(debugAids);
    parser
        .add_option_function<std::vector<std::string>>(
            "--grant",
            [this](const auto& texts) { std::ranges::transform(texts, std::back_inserter(grants), ParseGrant); },
            "Add to a balance at the start; may be repeated")
        ->type_name("CURRENCY=AMOUNT")
        ->allow_extra_args(false)
        ->group(debugAids);
    parser.add_option("--scene", scene, "Open this scene or test fixture instead of the game")
        ->type_name("NAME")
        ->group(debugAids);
}

}
