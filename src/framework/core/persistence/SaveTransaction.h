#pragma once

#include "engine/core/Event.h"
#include "platform/files/Files.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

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

    /// Writes what was held, with every save that a persistence manager has waiting (dirty/debounced) and every
    /// change that waits (`WaitingSaves`) and holds one of its files, as one change, and returns once it is on the
    /// disk. False, logged, when it failed, also when one of its files can never land where it lies; then nothing
    /// changed, and the whole change waits for a later write. An inner transaction only closes, and its saves go with
    /// the outermost. The `onEnd` of every held async save runs on a later frame, after the change, also after a
    /// failed one; what waits for the change to land (`AfterLanding`) runs once it has.
    bool Commit();
    /// As `Commit`, but the save writer writes the change, after what it has queued and before what comes later, so
    /// that the frame does not wait for the disk. A failure is logged.
    void CommitInBackground();

    /// A file of the change that is not a module's record (a ledger, say). Outside a transaction it is written at
    /// once; what the disk refuses waits for the next write.
    static void Write(const std::filesystem::path& file, Bytes contents);
    static bool IsOpen();
    /// Runs `then` once the change of the transaction that is open has landed, however much later that is, and never
    /// if it never lands: what tells of an event (a store's confirmation, an analytics event) then tells only of what
    /// the disk holds. Outside a transaction, once what waits now has landed: the saves that the disk refused, and
    /// those that a persistence manager holds back, with the next change. Main thread.
    static void AfterLanding(Callback then);

private:
    friend class IPersistenceProvider;

    /// What the outermost transaction holds when it closes.
    struct Change {
        /// False, logged, when the disk refused it; then no file changed, and its files wait.
        bool Write();
        /// Runs the held saves' `onEnd`s on a later frame.
        void End() const;

        std::map<std::filesystem::path, Bytes> files;
        std::vector<Callback> ends;
        std::vector<Callback> afterLanding;
        std::vector<std::filesystem::path> names;
    };

    /// What to write, for the outermost transaction only.
    std::optional<Change> Close();

    static void Hold(const std::filesystem::path& file, Bytes contents);
    /// Null unless the file is held, or waits.
    static const Bytes* Held(const std::filesystem::path& file);
    static void AfterCommit(Callback onEnd);

    bool _isOpen = true;
    bool _succeeded = true;
};

}
