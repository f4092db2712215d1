/*
 * Answers questions about the machine from system files, the kernel and the user's locale, each
 * with a fallback so a missing source never fails the caller. Links pass a scheme check, are
 * announced through an event, and then go to the desktop in a child process unless the run is
 * simulated. Relaunching only saves, sets a flag and requests a quit; the host acts on the flag
 * later.
 */
#include "platform/device/Device.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "platform/device/Preferences.h"
#include "platform/services/ServiceFaults.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <locale>
#include <spawn.h>
#include <strings.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace com::Ostavel {
namespace {

/// What follows `label` on the first line that begins with it, without separators and quotes.
std::string FindValue(const char* file, std::string_view label, std::string_view fallback) {
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);) {
        // For "PRETTY_NAME=\"Arch Linux\"" the search starts after the label, skips the equals
        // sign and quote, and the trimmed end leaves Arch Linux. A label with nothing after it
        // gives npos, so reading goes on.
        const size_t start = line.find_first_not_of(" \t:=\"", label.size());
        if (line.starts_with(label) && start != std::string::npos)
            return line.substr(start, line.find_last_not_of(" \"") + 1 - start);
    }
    return std::string(fallback);
}

utsname Kernel() {
    utsname names{};
    uname(&names);
    return names;
}

bool IsSafeToOpen(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    // Taken as unsigned, UTF-8 bytes above 0x7f do not count as controls.
    const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7f; });
    return !hasControls && (hasScheme("http://") || hasScheme("https://") || hasScheme("mailto:"));
}

bool HandToDesktop(std::string url) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Diagnostics::Warn("Device", "xdg-open is not installed; open this link by hand: " + url);
        return false;
    }
    // Waiting on a detached thread reaps the child without holding up the caller. True therefore
    // means that xdg-open started, not that the link opened.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}

std::string Device::Version() {
    return MIREFOLD_VERSION;
}

std::string Device::Model() {
    // An empty label matches every line, so the first with content is taken.
    return FindValue("/sys/class/dmi/id/product_name", "", "Linux desktop");
}

std::string Device::OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} ({})", FindValue("/etc/os-release", "PRETTY_NAME", kernel.sysname), +kernel.release);
}

std::string Device::Processor() {
    return FindValue("/proc/cpuinfo", "model name", Kernel().machine);
}

char Device::DecimalSeparator() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point() == ',' ? ',' : '.';
    } catch (const std::runtime_error&) {
        // The environment names a locale that is not installed.
        return '.';
    }
}

bool Device::IsInternetReachable() {
    return !ServiceFaults::IsOn(ServiceFaults::Network, ServiceFaults::Offline);
}

bool Device::OpenUrl(std::string_view url) {
    if (!IsSafeToOpen(url)) {
        Diagnostics::Warn("Device", "refused to open a link that is not http, https or mailto");
        return false;
    }
    OnUrlOpened.Raise(url);
    return _isSimulated || HandToDesktop(std::string(url));
}

void Device::Relaunch() {
    Preferences::Save();
    // Set before the quit is requested, so whoever handles the quit already sees it.
    _relaunchRequested = true;
    Application::RequestQuit();
}

}
