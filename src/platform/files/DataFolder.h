#pragma once

#include <filesystem>

namespace com::Ostavel {

/// The application's private folder: saves lie directly in it, the local services' state in "services".
class DataFolder {
public:
    /// "$XDG_DATA_HOME/mirefold", or "~/.local/share/mirefold".
    static std::filesystem::path Default();

    /// Creates the folder and claims it until `Close` or the end of the process, and finishes the change of several
    /// files that an interruption left in it. Throws, with a message fit for the player, when it cannot be written or
    /// another instance of the game holds it.
    static void Open(const std::filesystem::path& folder);
    static void Close();

    /// Throws `std::logic_error` before `Open`, so that nothing is ever saved to the working directory.
    static const std::filesystem::path& Path();
    static bool IsOpen();
};

}
