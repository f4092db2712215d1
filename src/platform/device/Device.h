#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace com::Ostavel {

/// What the game can learn about the machine it runs on, and ask of it.
class Device {
public:
    static std::string ProductName() { return "Mirefold"; }
    static std::string Version();
    static std::string Model();
    static std::string OperatingSystem();
    static std::string Processor();
    /// As the user's locale writes numbers.
    static char DecimalSeparator();

    /// True unless the fault "network=offline" is on: the services are local and need no real network.
    static bool IsInternetReachable();

    /// The link the game was started with; empty without one.
    static const std::string& LaunchLink() { return _launchLink; }
    /// Raised by the host for a link that arrives while the game runs.
    static inline Event<const std::string&> OnLinkActivated;

    /// Hands an http, https or mailto link to the desktop. Any other is refused with a warning.
    static bool OpenUrl(std::string_view url);
    /// Raised for each accepted link. In a simulated run nothing else happens.
    static inline Event<std::string_view> OnUrlOpened;

    /// Ends the process after this frame, with no pause and no saving but the preferences, and starts the game anew.
    static void Relaunch();
    /// When this is true the host must not call `Application::Quit`.
    static bool IsRelaunchRequested() { return _relaunchRequested; }

private:
    friend class Platform;

    static inline std::string _launchLink;
    static inline bool _isSimulated = true;
    static inline bool _relaunchRequested = false;
};

}
