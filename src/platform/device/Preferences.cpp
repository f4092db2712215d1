#include "platform/device/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <map>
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
        const auto json = nlohmann::json::parse(*contents);
        for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>()) {
            // One bad value costs that value alone.
            try {
                values[key] = FromJson(value);
            } catch (const std::exception& error) {
                Diagnostics::Warn("Preferences", File().string() + ": " + key + " is dropped: " + error.what());
            }
        }
    } catch (const UnreadableFile& error) {
        Diagnostics::Error("Preferences", std::string(error.what()) + "; the defaults apply, and it is kept as it is");
        values.clear();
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
