#pragma once

#include <string>
#include <string_view>

namespace com::Ostavel {

/// Small values that belong to this device rather than to the saved game, kept in "preferences.json".
///
/// A key holds one value of one type; reading it as another type gives the default, but for a float, which reads a
/// whole number too. Changes reach the disk at `Save`, and by themselves when the application pauses or quits.
class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Replaces all values with the file's. A damaged file gives a warning and no values; one that cannot be read
    /// closes the data folder and throws `std::runtime_error`, naming it, so that the game does not start without it.
    static void Load();
    /// Writes the file if anything has changed. A failure is logged.
    static void Save();
};

}
