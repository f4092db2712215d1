#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

/// Where log lines go, and what happens to an exception that reaches the frame loop.
namespace com::Ostavel::Diagnostics {

/// Writes one finished line. Any thread may call it.
void Write(std::string_view line);
void Warn(std::string_view source, std::string_view message);
void Error(std::string_view source, std::string_view message);
/// Sends the lines somewhere other than stderr; an empty function restores it.
void Redirect(std::function<void(std::string_view)> sink);

/// Logs and counts the exception being handled.
void ReportUncaught();
/// Tests and the driver fail when this is not 0.
int UncaughtErrors();
/// For a test that provokes such errors on purpose: returns the count and clears it.
int TakeUncaughtErrors();

/// Runs one callback of game code. An exception ends that callback alone, so the player can go on and save.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        ReportUncaught();
    }
}

/// A type's name without our namespaces.
std::string NameOf(const std::type_info& type);

}
