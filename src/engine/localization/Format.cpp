/*
 * Turns numbers, dates and texts into strings and puts them into patterns. FillPattern and
 * Placeholders share one scanner, Substitute, and differ only in the function they hand it: one
 * supplies values, the other just collects names. A FormatArgument picks the ToText overload for
 * the type it holds, and integers with a format and floating-point numbers with one both end in
 * FixedPoint, which works on decimal digits. Dates call back into Localization for month names.
 */
#include "engine/localization/Format.h"

#include "engine/localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace com::Ostavel {
namespace {

// The whole text must be a number: "12" gives 12, while "", "-1", "1a" and a value too large for
// size_t give nothing.
std::optional<std::size_t> ParseIndex(std::string_view text) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// How many digits a number shows on either side of its point.
struct DigitCounts {
    std::size_t minWhole = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
};

// "F" alone means two decimals, and F formats are capped at 99. In other formats the zeros are
// required digits and the length after the point is the maximum, so "0.##" gives {1, 0, 2} and
// "00" gives {2, 0, 0}.
DigitCounts ParseNumberFormat(std::string_view format) {
    if (format.starts_with('F')) {
        const std::size_t decimals = std::min<std::size_t>(ParseIndex(format.substr(1)).value_or(2), 99);
        return {1, decimals, decimals};
    }
    const auto zeros = [](std::string_view text) { return static_cast<std::size_t>(std::ranges::count(text, '0')); };
    const std::size_t point = format.find('.');
    const std::string_view decimals = point == std::string_view::npos ? "" : format.substr(point + 1);
    return {zeros(format.substr(0, point)), zeros(decimals), decimals.size()};
}

/// Rounds the decimal digits rather than the binary value, so that 1.005 gives 1.01 as a reader expects.
std::string FixedPoint(bool negative, std::string digits, int wholeDigits, const DigitCounts& counts) {
    // The extra leading zero takes a carry.
    const int padding = 1 + std::max(0, -wholeDigits);
    // Values below 0.1 have a negative wholeDigits and need zeros up to the point. 0.05 comes as
    // "5000..." with -1, becomes "005000..." with the point after the first digit, and with one
    // decimal rounds to 0.1.
    digits.insert(0, static_cast<std::size_t>(padding), '0');
    const auto point = static_cast<std::size_t>(wholeDigits + padding);
    const std::size_t kept = point + counts.maxDecimals;
    bool carry = kept < digits.size() && digits[kept] >= '5';
    // This cuts surplus digits or appends zeros, so it must follow the look at the first dropped
    // digit.
    digits.resize(kept, '0');
    // The carry runs left through nines and stops at the leading zero at the latest: 9.96 with one
    // decimal goes from "099" to "100", which reads as 10.0.
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    // Nothing but zeros gives npos. The whole part is then empty and padded to minWhole, and the
    // minus sign is dropped, so -0.4 in format "0" reads "0".
    const std::size_t firstDigit = digits.find_first_not_of('0');
    const std::size_t start = std::min(firstDigit, point);
    const std::string whole = digits.substr(start, point - start);
    std::string decimals = digits.substr(point);
    while (decimals.size() > counts.minDecimals && decimals.back() == '0')
        decimals.pop_back();
    return fmt::format("{}{:0>{}}{}{}", negative && firstDigit != std::string::npos ? "-" : "", whole, counts.minWhole,
                       decimals.empty() ? "" : ".", decimals);
}

std::string ToText(std::integral auto value, std::string_view format) {
    const std::string text = fmt::to_string(value);
    if (format.empty())
        return text;
    const bool negative = text.starts_with('-');
    // The sign is cut from the text rather than by negating the value, which would overflow for
    // the smallest 64-bit integer.
    const std::string digits = text.substr(negative ? 1 : 0);
    return FixedPoint(negative, digits, static_cast<int>(digits.size()), ParseNumberFormat(format));
}

template <std::floating_point T>
std::string ToText(T value, std::string_view format) {
    // So many significant digits survive a trip from decimal to binary and back, which hides the
    // binary error: the double nearest 1.005 lies just below it but prints as 1.00500000000000.
    constexpr int Precision = std::same_as<T, float> ? 7 : 15;
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    // The test for zero also catches negative zero, which would otherwise print as "-0".
    if (format.empty())
        return value == 0 ? "0" : fmt::format("{:.{}G}", value, Precision);
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), Precision - 1);
    // The exponent follows one digit, the point, Precision - 1 decimals and the "e", hence the
    // offset Precision + 2. An exponent of 0 means one digit before the point.
    const int exponent = std::stoi(scientific.substr(Precision + 2));
    return FixedPoint(value < 0, scientific[0] + scientific.substr(2, Precision - 1), exponent + 1,
                      ParseNumberFormat(format));
}

std::string ToText(std::string_view text, std::string_view) {
    return std::string(text);
}

std::string ToText(std::chrono::sys_seconds moment, std::string_view format) {
    if (format.empty())
        format = "yyyy-MM-dd HH:mm:ss";
    // Rounding down instead of toward zero keeps the time of day positive for moments before 1970.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(moment - day);
    const auto field = [&](char letter) -> std::optional<std::int64_t> {
        switch (letter) {
        case 'y': return static_cast<int>(date.year());
        case 'M': return static_cast<unsigned>(date.month());
        case 'd': return static_cast<unsigned>(date.day());
        case 'H': return time.hours().count();
        case 'm': return time.minutes().count();
        case 's': return time.seconds().count();
        default: return std::nullopt;
        }
    };

    std::string text;
    while (!format.empty()) {
        const char letter = format.front();
        // A run of one letter is one field. At the end of the format the search gives npos, which
        // the minimum turns into the remaining length.
        std::size_t length = std::min(format.find_first_not_of(letter), format.size());
        const auto value = field(letter);
        // The run length does not apply here: a backslash takes exactly one character with it, and
        // a backslash at the very end adds nothing.
        if (letter == '\\') {
            text += format.substr(1, 1);
            length = std::min<std::size_t>(2, format.size());
        } else if (!value) {
            text += format.substr(0, length);
        } else if (letter == 'M' && length > 2) {
            text += Localization::Translate(fmt::format("Month_{}", *value));
        } else {
            // The run length is the minimum width: the fifth reads "5" for d and "05" for dd.
            text += fmt::format("{:0{}}", *value, length);
        }
        format.remove_prefix(length);
    }
    return text;
}

/// Copies a pattern, putting in what `fill(name, format)` gives for each placeholder.
template <class Fill>
std::string Substitute(std::string_view pattern, const Fill& fill) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char character = pattern[i];
        // Doubled braces are tested before placeholders. Skipping one leaves the other to be
        // copied below, so "{{0}}" gives "{0}".
        if ((character == '{' || character == '}') && i + 1 < pattern.size() && pattern[i + 1] == character) {
            ++i;
        } else if (character == '{') {
            // Another opening brace before the closing one means that this one starts no
            // placeholder: in "{a{0}" the "{a" is copied and {0} is filled.
            const std::size_t end = pattern.find_first_of("{}", i + 1);
            if (end != std::string_view::npos && pattern[end] == '}') {
                const std::string_view inside = pattern.substr(i + 1, end - i - 1);
                const std::size_t colon = inside.find(':');
                const std::string_view format = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
                // Without a value only the brace is copied, and the scan goes on through the name
                // as plain text.
                if (const std::optional<std::string> value = fill(inside.substr(0, colon), format)) {
                    text += *value;
                    i = end;
                    continue;
                }
            }
        }
        text += character;
    }
    return text;
}

}

std::string FormatArgument::ToString(std::string_view format) const {
    return std::visit([format](auto value) { return ToText(value, format); }, _value);
}

std::string FillPattern(std::string_view pattern, std::span<const FormatArgument> arguments,
                        std::span<const FormatParameter> parameters) {
    return Substitute(pattern, [&](std::string_view name, std::string_view format) -> std::optional<std::string> {
        // An index beyond the arguments falls through to the parameters, so a parameter may itself
        // be named "5".
        if (const auto index = ParseIndex(name); index && *index < arguments.size())
            return arguments[*index].ToString(format);
        // Parameters are text already, so a format after the colon has no effect on them. The
        // first of several with one name counts.
        const auto parameter = std::ranges::find(parameters, name, &FormatParameter::name);
        return parameter == parameters.end() ? std::nullopt : std::optional(parameter->value);
    });
}

std::vector<std::string> Placeholders(std::string_view pattern) {
    std::vector<std::string> names;
    // Giving no value for any name makes Substitute visit them all; the text it builds is thrown
    // away. Formats are left out, so {0} and {0:0.0} count as one name.
    Substitute(pattern, [&](std::string_view name, std::string_view) {
        if (std::ranges::find(names, name) == names.end())
            names.emplace_back(name);
        return std::optional<std::string>();
    });
    std::ranges::sort(names);
    return names;
}

}
