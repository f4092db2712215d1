#pragma once

#include <concepts>
#include <exception>
#include <fmt/format.h>
#include <source_location>
#include <string>
#include <string_view>

namespace com::Ostavel {

/// Writes lines such as "[WARN][ModulesManager] Memory Low", naming the class that called. Any thread may use it.
///
/// A message alone is written as it stands, braces and all. With arguments it is a format:
/// `Log::Notice("Saving data to {0}", name)`.
class Log {
public:
    /// A message and the place it comes from. A string converts to it.
    struct Line {
        template <std::convertible_to<std::string_view> Text>
        Line(const Text& text, std::source_location origin = std::source_location::current())
            : text(text), origin(origin) {}

        std::string_view text;
        std::source_location origin;
    };

    static void Trace(Line line, const auto&... args) { Write("TRACE", line, args...); }
    static void Notice(Line line, const auto&... args) { Write("NOTICE", line, args...); }
    static void Warn(Line line, const auto&... args) { Write("WARN", line, args...); }
    static void Error(Line line, const auto&... args) { Write("ERROR", line, args...); }
    static void Event(Line line, const auto&... args) { Write("EVENT", line, args...); }

    /// For an exception that was caught and dealt with.
    static void Exception(const std::exception& exception);
    static void Exception(const std::exception& exception, std::string_view context);

private:
    static void Write(std::string_view level, const Line& line);
    static void Write(std::string_view level, const Line& line, const auto& first, const auto&... rest) {
        Write(level, {fmt::format(fmt::runtime(line.text), first, rest...), line.origin});
    }
};

}
