#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace com::Ostavel {

/// What the file layer asks of the disk, as its faults are counted: `Write` is the creation of a file or a folder and
/// each write of bytes, `Sync` a wait for the disk of a file or a folder, `Remove` an unlink or a rmdir.
enum class FileOperation { Write, Sync, Rename, Remove };

/// Binary data. A string, so that it can be sliced with views and compared with literals.
using Bytes = std::string;

/// Whole-file reading and writing. A failure throws `std::runtime_error` naming the file. Safe on any thread.
///
/// Every write goes through "<file>.tmp", which is created afresh and never followed: whatever lies there before, a
/// link, a pipe or a stale file, is removed (a folder is refused), and only the file written here
/// is ever renamed over `file`.
class Files {
public:
    /// Far above any save or settings file; what is larger is damaged or hostile.
    static constexpr std::size_t MaxSize = 4 << 20;
    /// Lies in the folder of a change of several files while it is being made.
    static constexpr std::string_view JournalName = "changes.journal";

    static bool Exists(const std::filesystem::path& file);
    static Bytes Read(const std::filesystem::path& file, std::size_t maxSize = MaxSize);

    /// Writes "<file>.tmp" and renames it over the file, so an interruption leaves the old contents or the new.
    static void Replace(const std::filesystem::path& file, std::string_view contents);
    /// The same for several files in `folder` or below it, as one change: after an interruption at any moment, even a
    /// power cut, `FinishChange(folder)` leaves either all of them replaced or none. A failure before the change is
    /// decided throws and changes nothing; one after it (a rename the disk refuses) throws and leaves the journal, so
    /// that the next `FinishChange` completes it.
    static void ReplaceAll(const std::map<std::filesystem::path, std::string_view>& files,
                           const std::filesystem::path& folder);
    /// Completes the change that a `ReplaceAll` in `folder` left journaled, or, when there is no whole journal, undoes
    /// what was begun; then removes every leftover "*.tmp" below the folder. Run it before anything reads the files.
    static void FinishChange(const std::filesystem::path& folder);
    static void AppendLine(const std::filesystem::path& file, std::string_view line);

    /// Whether writes wait for the disk, file and folder, which guards against a power cut. Simulated runs do without.
    static void SetDurable(bool durable);

    // For tests, in the spirit of a disk that fails: every write, sync, rename and removal of the file layer passes
    // here, on any thread.
    /// Makes the `nth` operation of that kind from now on (1 is the next) fail with `error` (ENOSPC, EIO, EACCES,
    /// EROFS...), and so every later one of that kind until `ClearFaults`, as a full or broken disk would; with
    /// `once`, only that one. Each kind is counted, and fails, apart from the others.
    static void FailOperation(FileOperation operation, int nth, int error, bool once = false);
    static void ClearFaults();
    /// How many operations of that kind the process has asked for, those made to fail included.
    static int OperationCount(FileOperation operation);
};

}
