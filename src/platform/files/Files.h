#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace com::Ostavel {

/// Binary data. A string, so that it can be sliced with views and compared with literals.
using Bytes = std::string;

/// What the file layer asks of the disk, as its faults are counted: `Write` is the creation of a file or a folder and
/// each write of bytes, `Sync` a wait for the disk of a file or a folder, `Remove` an unlink or a rmdir, `Open` the
/// opening of a file that is there, to read it, `Read` each read of its bytes, and `Inspect` each look at the folders:
/// the opening of a folder, a read of its names, or a look at what lies at a name.
enum class FileOperation { Write, Sync, Rename, Remove, Open, Read, Inspect };

/// A file that is there but cannot be read: anything but its absence or its contents, such as a permission, a link
/// that is not followed or a disk that fails. What it holds is unknown, so it must not be written over.
class UnreadableFile : public std::system_error {
public:
    UnreadableFile(const std::filesystem::path& file, int error);
    const std::filesystem::path& File() const { return _file; }
    /// What the game tells the player as it stops rather than go on without the file.
    std::string Refusal() const;

private:
    std::filesystem::path _file;
};

/// A change that the disk refused once it was decided: a change of several files after its journal had landed, which
/// the next change in its folder, or the next start, completes, or a replacement renamed into place whose folder the
/// disk did not sync, which a power cut may still undo. What it holds stands on the disk, but the write has not
/// landed: it is to be tried again, and its next try makes it sure.
class DecidedChange : public std::system_error {
public:
    using std::system_error::system_error;
};

/// Whole-file reading and writing. A failure throws `std::runtime_error` naming the file. Safe on any thread.
///
/// Every write goes through "<file>.tmp", which is created afresh and never followed: whatever lies there before, a
/// link, a pipe or a stale file, is removed (a folder is refused unless it is empty), and only the file written here
/// is ever renamed over `file`.
///
/// Below the folder given to `Confine` (the data folder), no link is ever followed, at any depth: every path is
/// resolved from that folder's descriptor, and a link on the way fails with ELOOP.
class Files {
public:
    /// Far above any save or settings file; what is larger is damaged or hostile. It bounds what is written as well as
    /// what is read, so that nothing lands that its reader would refuse.
    static constexpr std::size_t MaxSize = 4 << 20;
    /// The list of the store's transactions whose rewards were taken grows with every purchase, by the length of an id
    /// that ends in no number: some 2.5 million of a real store's, where no player comes near 100,000.
    static constexpr std::size_t DeliveredListMaxSize = 64 << 20;
    static constexpr std::string_view DeliveredListName = "DeliveredPurchases.gd";
    /// Lies in the folder of a change of several files while it is being made.
    static constexpr std::string_view JournalName = "changes.journal";
    /// Ends the name of every save; a change of several files is made of saves alone.
    static constexpr std::string_view SaveExtension = ".gd";

    /// Whether a name read from the disk (a journal's, an archive's) names a file below the folder that it is
    /// relative to: plain components alone, none of them empty, "." or "..", with no NUL and no line break, neither
    /// absolute nor ending in "/". Every name that comes from the disk passes here before it is used.
    static bool IsPlainName(std::string_view name);

    /// Holds `folder`, itself reached as its path says, as the one below which no link is followed; an empty path
    /// lets it go.
    static void Confine(const std::filesystem::path& folder);

    /// What the file may hold, for its reader and its writer alike, so that what is read can be written back and
    /// nothing lands that its reader refuses: `MaxSize`, but `DeliveredListMaxSize` for the delivered list and
    /// `DataFolder::StoreLogLimit` for the store's log.
    static std::size_t LimitOf(const std::filesystem::path& file);

    /// The names of the files in the folder, nothing deeper and nothing followed: no folder, link or pipe. A listing
    /// or a look at a name that fails for a cause that may pass is tried again, as a read is; one that stays throws,
    /// naming the path.
    static std::vector<std::string> FilesIn(const std::filesystem::path& folder);
    /// Whether anything lies there; what cannot be reached without a link counts as there, so that reading it fails.
    static bool Exists(const std::filesystem::path& file);
    /// The whole file, read to its end whatever size the disk tells, within its limit (`LimitOf`). Throws
    /// `std::system_error` when it is absent, and `std::runtime_error` when it is not a file. Anything else is a
    /// failure of the read, never damage nor absence, and throws `UnreadableFile`: a disk that fails it; a size told
    /// that disagrees with what was read (EIO); memory that runs out (ENOMEM); more than its limit (EFBIG). A failure
    /// that may pass (EIO, EINTR, EAGAIN, EMFILE, ENFILE, ENOMEM) is tried again a few times, within some milliseconds,
    /// before the file counts as unreadable for the rest of the process.
    static Bytes Read(const std::filesystem::path& file);
    /// The same with a bound of the caller's, for a file that the layer does not write whole, such as a log.
    static Bytes Read(const std::filesystem::path& file, std::size_t maxSize);
    /// The same, with nothing for a file that is absent (or whose folder is).
    static std::optional<Bytes> ReadIfPresent(const std::filesystem::path& file);
    static std::optional<Bytes> ReadIfPresent(const std::filesystem::path& file, std::size_t maxSize);

    /// Whether the file's place can ever take a file: not if a folder lies there, or one that holds anything at its
    /// temporary file's place (an empty one is removed by the write), if the name is too long or no plain name, or if
    /// the way to it goes through a file or a link; nor, in this process, once the file could not be read. Changes
    /// nothing.
    static bool CanHold(const std::filesystem::path& file);

    /// Writes "<file>.tmp" and renames it over the file, so an interruption leaves the old contents or the new; when
    /// writes wait for the disk, the folder is synced too, so that what follows may rely on the new contents: a folder
    /// that the disk does not sync throws `DecidedChange`, since the file is replaced but may be lost at a power cut. A
    /// change that a whole journal in the data folder vouches for is finished first. Contents larger than `MaxSize`
    /// fail.
    static void Replace(const std::filesystem::path& file, std::string_view contents);
    /// The same for several saves (files named "*.gd") in `folder` or below it, as one change: after an interruption at
    /// any moment, even a power cut, `FinishChange(folder)` leaves either all of them replaced or none. A file that can
    /// never land there (see `CanHold`), or that could not be read in this process, fails the change before anything
    /// is written, as does a file larger than `MaxSize`: no change lands in part. A change that a journal left is
    /// finished first, whatever the number of files. A failure before the change is decided throws and changes
    /// nothing; one after it (a rename the disk refuses) throws `DecidedChange` and leaves the journal, so that the
    /// next change or `FinishChange` completes it.
    static void ReplaceAll(const std::map<std::filesystem::path, std::string_view>& files,
                           const std::filesystem::path& folder);
    /// Completes the change that a `ReplaceAll` in `folder` left journaled, or, when there is no whole journal, undoes
    /// what was begun; then removes the temporary files that the game's own writes left in the folder and in its
    /// "services", and nothing else: no other file, no folder, nothing deeper. Run it before anything reads the
    /// files. A change lands whole or not at all: when an entry can never be finished (its temporary file damaged or
    /// missing, or its place blocked), the change is undone whole if nothing of it has landed yet, and otherwise this
    /// throws, naming the file and what is in the way, and leaves the journal and every temporary file for a later
    /// call; so it does when a temporary file is missing beside a file that does not hold what its entry vouches for,
    /// which tells nothing of whether it landed. Whether a file holds it is counted from its bytes, whatever size the
    /// disk tells; a journal past its limit throws too. An entry that names no save (see `IsPlainName`) is logged and
    /// skipped; a failure of the disk throws, and so does anything but a file in the journal's place.
    static void FinishChange(const std::filesystem::path& folder);
    /// Appends a line to a file that has no other link, and waits for the disk to hold it; a failure takes back what
    /// of the line was written. The file stays within its limit (`LimitOf`), so that it can always be read back: a line
    /// that would take it past is refused (EFBIG), and nothing is written.
    static void AppendLine(const std::filesystem::path& file, std::string_view line);
    /// Makes the folder and those above it that are missing; a link in the place of one is refused.
    static void CreateFolders(const std::filesystem::path& folder);
    /// Renames a file within the data folder, or removes it; neither follows a link. Absent is no failure. When writes
    /// wait for the disk, the folders are synced before either returns (a folder that the disk does not sync is
    /// logged, since the caller takes a failure for nothing changed).
    static void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    static void Remove(const std::filesystem::path& file);
    /// Opens the file, created if it is absent and never through a link, for reading and writing; the caller closes
    /// the descriptor.
    static int OpenToLock(const std::filesystem::path& file);

    /// Whether writes wait for the disk, file and folder, which guards against a power cut. Simulated runs do without.
    static void SetDurable(bool durable);

    // For tests, in the spirit of a disk that fails: every write, sync, rename, removal, opening, read and look at a
    // folder of the file layer passes here, on any thread.
    /// Makes the `nth` operation of that kind from now on (1 is the next) fail with `error` (ENOSPC, EIO, EACCES,
    /// EROFS...), and so every later one of that kind until `ClearFaults`, as a full or broken disk would; with
    /// `once`, only that one. Each kind is counted, and fails, apart from the others.
    static void FailOperation(FileOperation operation, int nth, int error, bool once = false);
    /// Makes every creation of that one file, or of its temporary file, and every sync of it (of a folder too), fail
    /// with `error` until `ClearFaults`, as a disk that refuses it alone.
    static void FailWritesOf(const std::filesystem::path& file, int error);
    /// Makes the size of that one file, wherever the layer asks for it (its reader after opening it, or a look at its
    /// name), be `size`, whatever the file holds, as a file system that lies would: once, or until `ClearFaults`.
    static void LieAboutSizeOf(const std::filesystem::path& file, std::uint64_t size, bool once = true);
    static void ClearFaults();
    /// How many operations of that kind the process has asked for, those made to fail included.
    static int OperationCount(FileOperation operation);

    /// Keeps apart, from now on, what a power cut would keep of `folder` and below it (the bytes of a file as last
    /// synced, the names of a folder as last synced) from what it may lose. Meanwhile writes wait for the disk, and a
    /// sync marks what it covers as kept even where simulated runs skip the wait itself. The folders `spared`,
    /// relative to `folder`, stand for another machine's disk, which a cut leaves whole.
    static void SimulatePowerCuts(const std::filesystem::path& folder, std::uint64_t seed,
                                  const std::vector<std::filesystem::path>& spared = {});
    /// While power cuts are simulated, the power goes right after the `nth` write, sync, rename or removal from now
    /// on (1 is the next): `CutPower` runs, then `then` with what that operation was and what was lost, on the thread
    /// that made it, while every other operation of the layer waits.
    static void CutPowerAfter(int nth, std::function<void(const std::string&)> then);
    /// The power goes now: the folder is put back to what a power cut keeps, and of the rest the seed decides whether
    /// all is dropped or a random part kept (a prefix of each folder's changes of names, a part of each file's
    /// bytes). The simulation then ends; without one, nothing happens. Says whether there was one.
    static bool CutPower();
    /// Ends the simulation, losing nothing.
    static void StopSimulatingPowerCuts();
};

}
