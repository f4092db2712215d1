#pragma once

// The game's log for the fuzz targets, which clang 14 builds without std::source_location: the same calls, written
// to the diagnostics under the name "Fuzz" rather than the caller's.
#include "engine/core/Diagnostics.h"

#include <exception>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace com::Ostavel {

class Log {
public:
    static void Trace(std::string_view line, const auto&... args) { Write("TRACE", line, args...); }
    static void Notice(std::string_view line, const auto&... args) { Write("NOTICE", line, args...); }
    static void Warn(std::string_view line, const auto&... args) { Write("WARN", line, args...); }
    static void Error(std::string_view line, const auto&... args) { Write("ERROR", line, args...); }
    static void Event(std::string_view line, const auto&... args) { Write("EVENT", line, args...); }
    static void Exception(const std::exception& exception) { Write("ERROR", exception.what()); }
    static void Exception(const std::exception& exception, std::string_view context) {
        Write("ERROR", "{0}: {1}", context, exception.what());
    }

private:
    static void Write(std::string_view level, std::string_view line, const auto&... args) {
        const std::string text = sizeof...(args) == 0 ? std::string(line) : fmt::format(fmt::runtime(line), args...);
        level == "ERROR" ? Diagnostics::Error("Fuzz", text) : Diagnostics::Warn("Fuzz", text);
    }
};

}
