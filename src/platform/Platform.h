#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace com::Ostavel {

struct PlatformOptions {
    /// Empty for `DataFolder::Default()`.
    std::filesystem::path dataFolder;
    std::string launchLink;
    /// Each of the form "NAME=FAULT".
    std::vector<std::string> serviceFaults;
    /// For the driver and tests: writes never wait for the disk or race the frames, and links are not opened.
    bool simulated = false;
};

/// Brings the data folder, the preferences, the device and the local services up and down.
class Platform {
public:
    /// Call it once the engine runs and before the first scene. Throws with one line fit for the player.
    static void Start(const PlatformOptions& options);
    /// Finishes queued writes and gives up the data folder. `Application::Stop` calls it.
    static void Stop();

    /// For `main`, after everything has shut down: replaces the process when `Device::Relaunch` asked for it, with
    /// the same arguments less the launch link. Returns otherwise.
    static void RelaunchIfRequested(int argc, char** argv);
};

}
