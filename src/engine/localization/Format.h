#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace com::Ostavel {

/// One value to insert into a pattern. It only borrows text, so it lives no longer than the call it is passed to.
class FormatArgument {
public:
    template <std::integral T>
    FormatArgument(T value) {
        if constexpr (std::is_signed_v<T>)
            _value = static_cast<std::int64_t>(value);
        else
            _value = static_cast<std::uint64_t>(value);
    }
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(const char* text) : _value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : _value(text) {}
    FormatArgument(const std::string& text) : _value(std::string_view(text)) {}
    template <class Duration>
    FormatArgument(std::chrono::sys_time<Duration> date) : _value(std::chrono::floor<std::chrono::seconds>(date)) {}

    /// Numbers take "F2", "0.0", "00" or "0.##" and round halves away from zero; with no format they show the digits
    /// they need, at most 15 (7 for a float). Dates take yyyy, MMM, MM, dd, d, HH, H, mm and ss, and a backslash before
    /// any other letter. The device's locale plays no part; only month names follow the game's language.
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<std::int64_t, std::uint64_t, float, double, std::string_view, std::chrono::sys_seconds> _value;
};

/// A value that a pattern asks for by name, as in "{OFF}% off".
struct FormatParameter {
    std::string name;
    std::string value;
};

/// Fills {0}, {1:0.0} and {NAME} in one pass, so inserted text is never read as a pattern. "{{" and "}}" give braces,
/// and a placeholder without a value stays as it is.
std::string FillPattern(std::string_view pattern, std::span<const FormatArgument> arguments,
                        std::span<const FormatParameter> parameters = {});

/// The distinct placeholders of a pattern ("0", "OFF"), sorted.
std::vector<std::string> Placeholders(std::string_view pattern);

/// Format("{0}/{1:00}", 3, 7) is "3/07".
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FillPattern(pattern, list);
}

/// FormatValue(2.5, "F0") is "3".
inline std::string FormatValue(const FormatArgument& value, std::string_view format = {}) {
    return value.ToString(format);
}

}
