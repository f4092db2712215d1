#include "platform/files/DataFolder.h"

#include "platform/files/Confinement.h"
#include "platform/files/Disk.h"
#include "platform/files/Files.h"
#include "platform/files/Leftovers.h"
#include "platform/files/OpenFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace com::Ostavel {
namespace {

std::filesystem::path openFolder;
int lockDescriptor = -1;

std::filesystem::path FolderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

/// A call that answers -1 with errno, tried again while it fails for a cause that may pass, as a read is.
template <class Call>
int Retried(Call call) {
    for (int attempt = 1;; ++attempt) {
        const int result = call();
        if (result == 0 || attempt == FileLayer::ReadTries || !FileLayer::MayPass(errno))
            return result;
        FileLayer::WaitBeforeTry(attempt);
    }
}

[[noreturn]] void ThrowUnwritable(const std::filesystem::path& folder, const std::error_code& error) {
    throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " + error.message());
}

/// Makes the lock's place free for it: an empty folder there is left of nothing the game needs, and is removed; one
/// that holds anything is not the game's to empty, so the start is refused, naming it.
void ClearTheLock(const std::filesystem::path& lock) {
    using namespace FileLayer;
    const Place place = Locate(lock);
    const std::optional<struct stat> status = StatusAt(place);
    if (!status || !S_ISDIR(status->st_mode) || RemoveAt(place.folder, place.name.c_str(), AT_REMOVEDIR) == 0)
        return;
    if (errno == ENOTEMPTY || errno == EEXIST)
        throw std::runtime_error(lock.string() + " is a folder that holds files, where the game keeps its lock; move "
                                                 "what it holds elsewhere");
    ThrowFailure(lock, "remove");
}

/// A save that is there and cannot be read would start afresh and then be written over, so the game does not start.
/// Each is read whole, since a disk may open a file and fail its bytes; its records are read later, by the modules.
/// Anything but a file at a save's place stops the start too, naming what it is: its reader would take it for no save
/// and start that save anew, which could then never be written. A temporary file's place is the leftovers' to clear.
void RefuseUnreadableSaves(const std::filesystem::path& folder) {
    for (const std::filesystem::path& place : {folder, folder / "services"}) {
        for (const std::string& name : FileLayer::ListFolder(place)) {
            const std::filesystem::path file = place / name;
            const std::string extension = file.extension().string();
            if (extension != ".gd" && extension != ".json" && extension != ".bin" && extension != ".log")
                continue;
            try {
                // Contents over the file's limit cannot be read.
                Files::ReadIfPresent(file);
            } catch (const UnreadableFile& failure) {
                DataFolder::Close();
                throw std::runtime_error(failure.Refusal());
            } catch (const std::runtime_error&) {
                // Not a file: a folder, a pipe, a device. A link is refused above, as never followed.
                const std::optional<struct stat> status = FileLayer::StatusAt(FileLayer::Locate(file));
                DataFolder::Close();
                throw std::runtime_error(FileLayer::Readable(file.native()) +
                                         (status && S_ISDIR(status->st_mode) ? " is a folder" : " is not a file") +
                                         ", where the game keeps a save, and the game stops rather than start that "
                                         "save anew; move it away, then start the game again.");
            }
        }
    }
}

}

std::size_t DataFolder::LimitOf(const std::filesystem::path& file) {
    return Files::LimitOf(file);
}

std::filesystem::path DataFolder::Default() {
    if (const auto dataHome = FolderNamedBy("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / "mirefold";
    if (const auto home = FolderNamedBy("HOME"); !home.empty())
        return home / ".local/share/mirefold";
    throw std::runtime_error("there is no home folder to save in; name one with --data-dir");
}

void DataFolder::Open(const std::filesystem::path& folder) {
    Close();
    const auto refuse = [&](const std::exception& failure) {
        Close();
        // What may pass was tried again, and stayed.
        const auto* cause = dynamic_cast<const std::system_error*>(&failure);
        const bool mayPass =
            cause && cause->code().category() == std::generic_category() && FileLayer::MayPass(cause->code().value());
        throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " + failure.what() +
                                 (mayPass ? "; check the disk, and start the game again" : ""));
    };
    try {
        // The folder itself is the player's to place, through a link if they like; nothing inside it is followed.
        Files::CreateFolders(folder);
        Files::Confine(folder);
    } catch (const std::exception& failure) {
        refuse(failure);
    }

    if (Retried([&] { return access(folder.c_str(), W_OK); }) != 0)
        ThrowUnwritable(folder, {errno, std::generic_category()});
    // The lock comes first: nothing in the folder is finished, renamed or removed but by the game that holds it.
    try {
        ClearTheLock(folder / LockName);
        lockDescriptor = Files::OpenToLock(folder / LockName);
    } catch (const std::exception& failure) {
        refuse(failure);
    }

    // The kernel drops the lock with the process, so a crash leaves nothing stale. A file system
    // that has no locks fails with another error, and the game then runs unguarded.
    bool held = false;
    Retried([&] {
        if (flock(lockDescriptor, LOCK_EX | LOCK_NB) == 0)
            return 0;
        // Another instance's lock is an answer, not a failure that may pass.
        held = errno == EWOULDBLOCK;
        return held ? 0 : -1;
    });
    if (held) {
        Close();
        throw std::runtime_error("the game is already running on the data folder " + folder.string());
    }
    // Before anything reads a file, which must find a change of several files whole or not begun.
    try {
        Files::CreateFolders(folder / Services);
        Files::FinishChange(folder);
    } catch (const std::exception& failure) {
        refuse(failure);
    }
    try {
        RefuseUnreadableSaves(folder);
    } catch (const std::system_error& failure) {
        refuse(failure);
    }
    openFolder = std::filesystem::absolute(folder);
}

void DataFolder::Close() {
    Files::Confine({});
    if (lockDescriptor >= 0)
        close(lockDescriptor);
    lockDescriptor = -1;
    openFolder.clear();
}

const std::filesystem::path& DataFolder::Path() {
    if (!IsOpen())
        throw std::logic_error("the data folder is not open");
    return openFolder;
}

bool DataFolder::IsOpen() {
    return !openFolder.empty();
}

}
