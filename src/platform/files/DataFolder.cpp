#include "platform/files/DataFolder.h"

#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

[[noreturn]] void ThrowUnwritable(const std::filesystem::path& folder, const std::error_code& error) {
    throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " + error.message());
}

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
    std::error_code error;
    std::filesystem::create_directories(folder / "services", error);
    if (error)
        ThrowUnwritable(folder, error);

    const bool writable = access(folder.c_str(), W_OK) == 0;
    lockDescriptor = writable ? open((folder / "instance.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
    if (lockDescriptor < 0)
        ThrowUnwritable(folder, {errno, std::generic_category()});

    // The kernel drops the lock with the process, so a crash leaves nothing stale. A file system
    // that has no locks fails with another error, and the game then runs unguarded.
    if (flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Close();
        throw std::runtime_error("the game is already running on the data folder " + folder.string());
    }
    // Before anything reads a file, which must find a change of several files whole or not begun.
    try {
        Files::FinishChange(folder);
    } catch (const std::exception& failure) {
        Close();
        throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " + failure.what());
    }
    openFolder = std::filesystem::absolute(folder);
}

void DataFolder::Close() {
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
