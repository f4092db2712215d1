#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace com::Ostavel {

/// The application's private folder: saves lie directly in it, the local services' state in "services".
class DataFolder {
public:
    static constexpr std::string_view Services = "services";
    /// Held locked by the game that runs on the folder.
    static constexpr std::string_view LockName = "instance.lock";
    /// The store's log, its books, which grow with every purchase and are read whole at each start.
    static constexpr std::string_view StoreLogName = "store.log";
    static constexpr std::size_t StoreLogLimit = std::size_t{64} << 20;

    /// The most that the game reads of a file in the folder, as the start checks it and as its reader loads it, and
    /// that its writer writes: `Files::LimitOf`, which gives `StoreLogLimit` for the store's log in "services".
    static std::size_t LimitOf(const std::filesystem::path& file);

    /// "$XDG_DATA_HOME/mirefold", or "~/.local/share/mirefold".
    static std::filesystem::path Default();

    /// Creates the folder and claims it until `Close` or the end of the process, and only then finishes the change of
    /// several files that an interruption left in it. Throws, with a message fit for the player and naming the file,
    /// when it cannot be written, another instance of the game holds it, or something in it would stop every start
    /// (a folder that holds anything in the lock's place, or one of the game's that cannot be listed).
    static void Open(const std::filesystem::path& folder);
    static void Close();

    /// Throws `std::logic_error` before `Open`, so that nothing is ever saved to the working directory.
    static const std::filesystem::path& Path();
    static bool IsOpen();
};

}
