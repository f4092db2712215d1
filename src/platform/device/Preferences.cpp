#include "platform/device/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <new>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <variant>

namespace com::Ostavel {
namespace {

using Value = std::variant<int, float, std::string>;

std::map<std::string, Value, std::less<>> values;
bool changed = false;

std::filesystem::path File() {
    return DataFolder::Path() / "preferences.json";
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    const auto found = values.find(key);
    if (found == values.end())
        return defaultValue;
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    // A file written by hand may give a float as a whole number, as 86400.
    if constexpr (std::same_as<T, float>) {
        if (const int* whole = std::get_if<int>(&found->second))
            return static_cast<float>(*whole);
    }
    return defaultValue;
}

void MarkChanged() {
    changed = true;
    // The save that goes with the pause may be over already, and no other is certain to follow.
    if (Application::IsPaused())
        Preferences::Save();
}

void Set(std::string_view key, Value value) {
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    values[std::string(key)] = std::move(value);
    MarkChanged();
}

/// The text with each number too large for any double, which the reader would refuse with the whole file, written as
/// the largest float, as the value itself would be kept.
std::string WithinRange(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    bool inString = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (inString || c == '"') {
            if (inString && c == '\\' && at + 1 < text.size()) {
                kept += text.substr(at, 2);
                at += 2;
                continue;
            }
            inString = c == '"' ? !inString : inString;
            kept += c;
            ++at;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            kept += c;
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
        const std::string_view number = text.substr(at, end - at);
        double value = 0;
        const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        const std::size_t exponent = number.find_first_of("eE");
        const bool overflows = error == std::errc::result_out_of_range && exponent != std::string_view::npos &&
                               number.substr(exponent + 1, 1) != "-";
        if (overflows) {
            char largest[32];
            const float bound =
                number.starts_with('-') ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
            kept.append(largest, std::to_chars(largest, largest + sizeof largest, bound).ptr);
        } else {
            kept += number;
        }
        at = end;
    }
    return kept;
}

Value FromJson(const nlohmann::json& json) {
    // A whole number too wide for an int is still that number, as a float.
    if (json.is_number_unsigned() && std::in_range<int>(json.get<std::uint64_t>()))
        return json.get<int>();
    if (json.is_number_integer() && !json.is_number_unsigned() && std::in_range<int>(json.get<std::int64_t>()))
        return json.get<int>();
    // What lies beyond a float's range is kept as near as a float comes, never as an infinity, which JSON cannot
    // hold and which would be written back as null.
    if (json.is_number())
        return static_cast<float>(std::clamp(json.get<double>(), -double(std::numeric_limits<float>::max()),
                                             double(std::numeric_limits<float>::max())));
    if (json.is_string())
        return json.get<std::string>();
    throw std::invalid_argument(std::string("a preference holds a number or a text, not ") + json.type_name());
}

[[noreturn]] void Refuse(const UnreadableFile& failure) {
    values.clear();
    DataFolder::Close();
    throw std::runtime_error(failure.Refusal());
}

}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON cannot hold these, and one of them must not cost the whole file.
    std::isfinite(value) ? Set(key, value) : DeleteKey(key);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0)
        MarkChanged();
}

void Preferences::Load() {
    values.clear();
    changed = false;
    try {
        const std::optional<Bytes> contents = Files::ReadIfPresent(File());
        if (!contents)
            return;
        const auto json = nlohmann::json::parse(WithinRange(*contents));
        for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>()) {
            // One bad value costs that value alone.
            try {
                values[key] = FromJson(value);
            } catch (const std::exception& error) {
                Diagnostics::Warn("Preferences", File().string() + ": " + key + " is dropped: " + error.what());
            }
        }
    } catch (const UnreadableFile& error) {
        // The defaults in its place would ask the terms again and be written over it: the start stops, naming it.
        Refuse(error);
    } catch (const std::bad_alloc&) {
        Refuse(UnreadableFile(File(), ENOMEM));
    } catch (const std::exception& error) {
        Diagnostics::Warn("Preferences", File().string() + " is damaged, so the defaults apply: " + error.what());
        values.clear();
    }
}

void Preferences::Save() {
    if (!changed || !DataFolder::IsOpen())
        return;
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values)
        json[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    try {
        Files::Replace(File(), json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
        changed = false;
    } catch (const std::exception& error) {
        Diagnostics::Error("Preferences", error.what());
    }
}

}
