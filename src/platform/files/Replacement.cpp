/*
 * Replaces a file whole by writing its new contents to a temporary file beside it and renaming
 * that over it. `Files::Replace` first lets a decided change finish, then `ReplaceFile` runs
 * `WriteTemporary` and `RenameOver`, and the folder is synced last, once the name has changed. A
 * `Written` carries the device and inode from the write to the rename, which refuses any other
 * file. `Files::CanHold` asks beforehand, without changing anything, whether such a write would be
 * refused. Syncs happen only while `WaitsForDisk` says so.
 */
#include "platform/files/Replacement.h"

#include "platform/files/Disk.h"
#include "platform/files/Files.h"
#include "platform/files/Journal.h"
#include "platform/files/OpenFile.h"

#include "engine/core/Diagnostics.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace com::Ostavel {
namespace {

using namespace FileLayer;

/// Removes whatever lies where a temporary file must go. A link goes, never what it points to; so does a pipe, and an
/// empty folder. A folder that holds anything is refused: what it holds is not ours to throw away.
void ClearTheWay(const Place& temporary) {
    const std::optional<struct stat> status = StatusAt(temporary);
    if (!status)
        return;
    if (S_ISDIR(status->st_mode)) {
        // The removal itself tests for emptiness, so no entry can slip in between a check and the
        // removal. A folder that is not empty may be reported as EEXIST or ENOTEMPTY, and callers
        // get ENOTEMPTY for both.
        if (RemoveAt(temporary.folder, temporary.name.c_str(), AT_REMOVEDIR) != 0)
            throw std::system_error(errno == EEXIST ? ENOTEMPTY : errno, std::generic_category(),
                                    temporary.path.string() + " is a folder");
        return;
    }
    if (RemoveAt(temporary.folder, temporary.name.c_str()) != 0)
        ThrowFailure(temporary.path, "clear");
}

/// Whether a folder holds anything; one that cannot be listed is taken as empty, for its removal to tell.
bool HoldsAnything(const Place& folder) {
    const int listed = openat(folder.folder, folder.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* const listing = listed < 0 ? nullptr : fdopendir(listed);
    if (!listing) {
        // Without a listing the descriptor is still ours to close; with one, `closedir` closes it.
        if (listed >= 0)
            close(listed);
        return false;
    }
    bool holds = false;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        holds = holds || (name != "." && name != "..");
    }
    closedir(listing);
    return holds;
}

}

namespace FileLayer {

std::string TemporaryName(const Place& file) {
    // For "saves/preferences.json" this gives "preferences.json.tmp", with the ending that
    // `IsLeftover` looks for.
    return std::filesystem::path(file.path.string() + ".tmp").filename().string();
}

Written WriteTemporary(const std::filesystem::path& file, std::string_view contents) {
    // Both refusals come before `ClearTheWay`, so a refused write leaves an earlier temporary file
    // where it was.
    if (WasUnreadable(file))
        throw std::runtime_error(file.string() + " could not be read, so it is not written over");
    // It would land only to be refused by its reader, or skipped by a recovery.
    if (contents.size() > Files::LimitOf(file))
        throw std::system_error(EFBIG, std::generic_category(),
                                "cannot write " + file.string() + ": " + std::to_string(contents.size()) +
                                    " bytes, more than any file is read back");
    const Place place = Locate(file);
    const Place temporary = place.Sibling(TemporaryName(place));
    ClearTheWay(temporary);
    // O_EXCL makes the opening fail if something took the name since it was cleared, so the
    // contents go only into a file made here.
    const OpenFile output(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    try {
        output.Write(contents);
        // The contents must reach the disk before the rename does, or a power cut could leave the
        // file's name on contents that never arrived.
        if (WaitsForDisk())
            output.WaitForDisk();
        // Asked of the descriptor, not the path, so the inode is that of the file just written
        // whatever the name now leads to.
        const struct stat status = output.Status();
        return {place, temporary, status.st_dev, status.st_ino};
    } catch (...) {
        // The caller gets no `Written` from a failed write and could not discard the file itself.
        RemoveAt(temporary.folder, temporary.name.c_str());
        throw;
    }
}

void RenameOver(const Written& written) {
    const std::optional<struct stat> status = StatusAt(written.temporary);
    // An inode number is unique only within its device, so both are compared. A mismatch throws
    // before the rename, and the file keeps its old contents.
    if (!status || !S_ISREG(status->st_mode) || status->st_dev != written.device || status->st_ino != written.inode)
        throw std::runtime_error(written.temporary.path.string() + " was replaced while it was written");
    if (RenameAt(written.temporary.folder, written.temporary.name.c_str(), written.file.folder,
                 written.file.name.c_str()) != 0)
        ThrowFailure(written.file.path, "replace");
}

void ReplaceFile(const std::filesystem::path& file, std::string_view contents) {
    const Written written = WriteTemporary(file, contents);
    try {
        RenameOver(written);
    } catch (...) {
        Discard({written});
        throw;
    }
}

void Discard(const std::vector<Written>& written) {
    // Results are ignored, so one file that cannot be removed does not keep the others from being
    // tried.
    for (const Written& each : written)
        RemoveAt(each.temporary.folder, each.temporary.name.c_str());
}

void SyncFolder(const std::filesystem::path& folder) {
    if (!WaitsForDisk())
        return;
    // A bare name such as "a.json" has an empty parent path, which stands for the current folder.
    const std::shared_ptr<const Descriptor> directory = OpenFolder(folder.empty() ? "." : folder);
    if (Sync(directory->Get()) != 0)
        ThrowFailure(folder, "write");
}

void SyncFolders(const std::set<std::filesystem::path>& folders) {
    // The first folder that fails ends the loop, and those after it are not synced.
    for (const std::filesystem::path& folder : folders)
        SyncFolder(folder);
}

void SyncChangedFolder(const std::filesystem::path& folder) {
    try {
        SyncFolder(folder);
    } catch (const std::system_error& failure) {
        // The disk's error code is kept, while the type tells the caller that the rename has
        // already happened.
        throw DecidedChange(failure.code(), "the folder " + folder.string() +
                                                " was not synced once a file in it was replaced, which a power cut "
                                                "may then undo until it is written again");
    }
}

void SyncFolderAtBest(const std::filesystem::path& folder) {
    try {
        SyncFolder(folder);
    } catch (const std::exception& failure) {
        Diagnostics::Error("Files", std::string(failure.what()) + ", so what changed in it may be lost at a power cut");
    }
}

}

bool Files::CanHold(const std::filesystem::path& file) {
    if (WasUnreadable(file))
        return false;
    try {
        const Place place = Locate(file);
        const std::optional<struct stat> status = StatusAt(place);
        // A file that does not exist yet has no status and passes; only a folder in its place
        // rules it out.
        if (status && S_ISDIR(status->st_mode))
            return false;
        const Place temporary = place.Sibling(TemporaryName(place));
        const std::optional<struct stat> temporaryStatus = StatusAt(temporary);
        // An empty folder there is cleared by the write (`ClearTheWay`).
        return !temporaryStatus || !S_ISDIR(temporaryStatus->st_mode) || !HoldsAnything(temporary);
    } catch (const std::system_error& failure) {
        // Only an error that `NeverFits` recognises counts as a no; after any other the answer is
        // yes, and the write itself finds out.
        return !NeverFits(failure.code().value());
    }
}

void Files::Replace(const std::filesystem::path& file, std::string_view contents) {
    // The temporary file that this write clears may be one that a decided change vouches for.
    FinishDecidedChange(file);
    ReplaceFile(file, contents);
    // A failure before this line leaves the old contents in place; from here on the new ones
    // stand.
    SyncChangedFolder(file.parent_path());
}

}
