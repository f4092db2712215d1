/*
 * Writes log lines to stderr or to a redirected sink, and logs and counts the exceptions that
 * Guarded catches. One mutex covers both the sink and the watcher and is held while they run, so a
 * slow one holds up other threads that log.
 */
#include "engine/core/Diagnostics.h"
#include "engine/core/UncaughtWatch.h"

#include "engine/core/GameFailure.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>
#include <memory>
#include <mutex>

namespace com::Ostavel::Diagnostics {
namespace {

// Recursive, because a sink or watcher may itself write a line.
std::recursive_mutex sinkMutex;
std::function<void(std::string_view)> redirected;
std::function<void(std::exception_ptr)> watching;
std::atomic<int> uncaughtErrors = 0;

}

void Write(std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    if (redirected)
        redirected(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Warn(std::string_view source, std::string_view message) {
    Write(fmt::format("[WARN][{}] {}", source, message));
}

void Error(std::string_view source, std::string_view message) {
    Write(fmt::format("[ERROR][{}] {}", source, message));
}

void Redirect(std::function<void(std::string_view)> sink) {
    const std::scoped_lock lock(sinkMutex);
    redirected = std::move(sink);
}

// Call it only inside a catch block: a bare `throw` with no exception in flight ends the process.
// The first rethrow lets GameStopped leave before the count, the second finds the message.
void ReportUncaught() {
    try {
        throw;
    } catch (const GameStopped& stop) {
        Error("Stopped", stop.what());
        return;
    } catch (...) {
    }
    ++uncaughtErrors;
    try {
        throw;
    } catch (const std::exception& error) {
        Error("Uncaught", error.what());
    } catch (...) {
        Error("Uncaught", "an exception of unknown type");
    }
    const std::scoped_lock lock(sinkMutex);
    if (watching)
        watching(std::current_exception());
}

void WatchUncaught(std::function<void(std::exception_ptr)> watcher) {
    const std::scoped_lock lock(sinkMutex);
    watching = std::move(watcher);
}

int UncaughtErrors() {
    return uncaughtErrors;
}

int TakeUncaughtErrors() {
    // Reads and clears in one step, so an error counted by another thread meanwhile is not lost.
    return uncaughtErrors.exchange(0);
}

std::string NameOf(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence free.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Each pass cuts from "com::" to the last "::" before a bracket or comma:
    // "com::Ostavel::Event<com::Ostavel::Color>" becomes "Event<com::Ostavel::Color>", then
    // "Event<Color>".
    for (size_t start; (start = name.find("com::")) != std::string::npos;) {
        const size_t end = name.rfind("::", name.find_first_of("<>,", start));
        name.erase(start, end + 2 - start);
    }
    return name;
}

}
