#pragma once

#include "platform/Platform.h"

namespace CLI {
class App;
}

namespace com::Ostavel::Mirefold {

/// What the command line says about a run. The game and the driver share these options.
struct LaunchOptions {
    /// Lets `parser` fill these in; they must outlive its parsing.
    void AddTo(CLI::App& parser);

    PlatformOptions platform;
    /// Of the window or the pictures, in pixels; 0 when not given.
    int width = 0;
    int height = 0;

    // Debug aids.
    /// Opened in place of the boot scene; it may be one of the test fixtures.
    std::string scene;
    /// Currency keys, and how much of each is added once the first play scene has loaded.
    std::vector<std::pair<std::string, double>> grants;
    /// Also accepts the terms of use.
    bool skipTutorials = false;
    bool logConsent = false;
    bool simulatedProviders = false;
};

}
