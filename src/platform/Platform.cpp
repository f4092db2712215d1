/*
 * Brings up storage, preferences, device state and services in order, and ties saving and shutdown
 * to the application's events. RelaunchIfRequested shuts down the same way and then replaces the
 * process with a new run of the game.
 */
#include "platform/Platform.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/files/DataFolder.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"
#include "platform/services/LocalServices.h"
#include "platform/services/ServiceFaults.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace com::Ostavel {

void Platform::Start(const PlatformOptions& options) {
    DataFolder::Open(options.dataFolder.empty() ? DataFolder::Default() : options.dataFolder);
    Files::SetDurable(!options.simulated);
    FileWriter::SetLockstep(options.simulated);
    Preferences::Load();
    Device::_launchLink = options.launchLink;
    Device::_isSimulated = options.simulated;

    ProvideLocalServices();
    // Faults are set once the local services have been provided.
    for (const std::string& fault : options.serviceFaults)
        ServiceFaults::Set(fault);

    Application::OnPauseChange.Subscribe(nullptr, Preferences::Save);
    Application::OnQuit.Subscribe(nullptr, FileWriter::Flush);
    Application::OnStop.Subscribe(nullptr, Stop);
}

void Platform::Stop() {
    // Pending writes go out before their folder is closed.
    FileWriter::Flush();
    DataFolder::Close();
}

void Platform::RelaunchIfRequested(int argc, char** argv) {
    if (!Device::IsRelaunchRequested())
        return;
    // A successful execv never returns and runs no destructors, so everything must be written by
    // now.
    Stop();

    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Drops the launch link in both spellings: "game --link x --fast" restarts as "game
        // --fast".
        if (argument == "--link")
            ++i;
        else if (!argument.starts_with("--link="))
            arguments.push_back(argv[i]);
    }
    // execv needs a null pointer at the end of the list.
    arguments.push_back(nullptr);
    execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), arguments.data());
    // Reached only when execv has failed.
    Diagnostics::Error("Platform", std::string("cannot restart the game: ") + std::strerror(errno));
}

}
