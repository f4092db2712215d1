/*
 * Turns the text that an implementation's GetStringValue supplies into typed values. Numbers go
 * through Parse, with the narrower types derived from the wider ones, and booleans are matched
 * against word lists. The overloads with a default run the throwing ones inside ReadOr, so both
 * forms accept exactly the same texts.
 */
#include "framework/core/remote/IRemoteConfigProvider.h"

#include "framework/core/utilities/ArrayExtensions.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace com::Ostavel::HalcyraFramework {
namespace {

[[noreturn]] void ThrowUnconvertible(std::string_view key, std::string_view wanted) {
    throw std::runtime_error(fmt::format("the remote value \"{}\" is not {}", key, wanted));
}

template <class Number>
Number Parse(std::string_view key, std::string_view text) {
    Number number{};
    // The whole text must be consumed: "12abc" stops at the "a" and is refused, as are a leading
    // space or plus sign. For doubles, from_chars also accepts "inf" and "nan", which is why the
    // result must be finite too.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number))
        ThrowUnconvertible(key, std::integral<Number> ? "an integer" : "a finite number");
    return number;
}

template <class T>
T ReadOr(const IRemoteConfigProvider& provider, T (IRemoteConfigProvider::*read)(std::string_view) const,
         std::string_view key, T defaultValue) {
    // An absent key reads as empty text, which throws for numbers and booleans but not for
    // strings. A string getter therefore returns the empty string there, not the default.
    try {
        return (provider.*read)(key);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

}

bool IRemoteConfigProvider::GetBooleanValue(std::string_view paramKey) const {
    std::string text = GetStringValue(paramKey);
    // The unsigned char parameter matters, since tolower is undefined for negative char values.
    // Only case is evened out: "TRUE" is accepted, " true" is not.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool isTrue = Contains(std::array{"true", "1", "yes", "on"}, text);
    if (!isTrue && !Contains(std::array{"false", "0", "no", "off"}, text))
        ThrowUnconvertible(paramKey, "true or false");
    return isTrue;
}

std::int32_t IRemoteConfigProvider::GetIntegerValue(std::string_view paramKey) const {
    return static_cast<std::int32_t>(GetLongValue(paramKey));
}

std::int64_t IRemoteConfigProvider::GetLongValue(std::string_view paramKey) const {
    return Parse<std::int64_t>(paramKey, GetStringValue(paramKey));
}

float IRemoteConfigProvider::GetFloatValue(std::string_view paramKey) const {
    // A finite double can still exceed a float: 1e39 passes Parse but becomes infinite here, hence
    // the second check.
    const auto value = static_cast<float>(GetDoubleValue(paramKey));
    if (!std::isfinite(value))
        ThrowUnconvertible(paramKey, "within the range of a float");
    return value;
}

double IRemoteConfigProvider::GetDoubleValue(std::string_view paramKey) const {
    return Parse<double>(paramKey, GetStringValue(paramKey));
}

std::string IRemoteConfigProvider::GetStringValue(std::string_view paramKey, std::string defaultValue) const {
    // The type of ReadOr's `read` parameter selects the overload without a default, and the call
    // through it still dispatches virtually.
    return ReadOr(*this, &IRemoteConfigProvider::GetStringValue, paramKey, std::move(defaultValue));
}

Bytes IRemoteConfigProvider::GetByteArrayValue(std::string_view paramKey, Bytes defaultValue) const {
    return GetStringValue(paramKey, std::move(defaultValue));
}

bool IRemoteConfigProvider::GetBooleanValue(std::string_view paramKey, bool defaultValue) const {
    return ReadOr(*this, &IRemoteConfigProvider::GetBooleanValue, paramKey, defaultValue);
}

std::int32_t IRemoteConfigProvider::GetIntegerValue(std::string_view paramKey, std::int32_t defaultValue) const {
    return ReadOr(*this, &IRemoteConfigProvider::GetIntegerValue, paramKey, defaultValue);
}

std::int64_t IRemoteConfigProvider::GetLongValue(std::string_view paramKey, std::int64_t defaultValue) const {
    return ReadOr(*this, &IRemoteConfigProvider::GetLongValue, paramKey, defaultValue);
}

float IRemoteConfigProvider::GetFloatValue(std::string_view paramKey, float defaultValue) const {
    return ReadOr(*this, &IRemoteConfigProvider::GetFloatValue, paramKey, defaultValue);
}

double IRemoteConfigProvider::GetDoubleValue(std::string_view paramKey, double defaultValue) const {
    return ReadOr(*this, &IRemoteConfigProvider::GetDoubleValue, paramKey, defaultValue);
}

}
