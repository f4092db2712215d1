#pragma once

#include "engine/core/Event.h"
#include "platform/files/Files.h"

#include <filesystem>

namespace com::Ostavel::HalcyraFramework::inline Persistence {

/// Makes the saves of one event land as one change of several files: a kill at any moment leaves all or none.
///
/// While one is open, every write through a persistence provider is held instead of written (a file written twice
/// keeps the last), and a load of a held file sees what is held. The files lie in the data folder, whose journal the
/// start finishes. Main thread only.
class SaveTransaction {
public:
    /// Opens; transactions nest, and only the outermost writes.
    SaveTransaction();
    /// Commits if Commit was not called (a failure is logged).
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    /// Writes what was held, with every save that a persistence manager has waiting (dirty/debounced), as one
    /// change, and returns once it is on the disk. False, logged, when it failed; then nothing changed. An inner
    /// transaction only closes, and its saves go with the outermost. The `onEnd` of every held async save runs on a
    /// later frame, after the change, also after a failed one.
    bool Commit();

    /// A file of the change that is not a module's record (a ledger, say). Outside a transaction it is written at
    /// once, and a failure throws as `Files::Replace` does.
    static void Write(const std::filesystem::path& file, Bytes contents);
    static bool IsOpen();

private:
    friend class IPersistenceProvider;
    static void Hold(const std::filesystem::path& file, Bytes contents);
    /// Null unless the file is held.
    static const Bytes* Held(const std::filesystem::path& file);
    static void AfterCommit(Callback onEnd);

    bool _isOpen = true;
    bool _succeeded = true;
};

}
