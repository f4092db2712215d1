#include "platform/files/OpenFile.h"

#include "platform/files/DataFolder.h"
#include "platform/files/Disk.h"
#include "platform/files/Replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

namespace com::Ostavel {
namespace {

std::mutex unreadableMutex;
std::set<std::filesystem::path> unreadable;

}

namespace FileLayer {

// Without O_NONBLOCK, opening a pipe that sits where a file should be would hang. Below the data folder, not even
// the file itself is followed.
OpenFile::OpenFile(const Place& place, int flags) : _path(place.path) {
    flags |= O_CLOEXEC | O_NONBLOCK | (place.confined ? O_NOFOLLOW : 0);
    _descriptor = (flags & O_CREAT) ? CreateAt(place.folder, place.name.c_str(), flags, place.path)
                                    : OpenAt(place.folder, place.name.c_str(), flags);
    Check(_descriptor, "open");
}

OpenFile::~OpenFile() {
    close(_descriptor);
}

// The size told is a hint for the buffer alone: the file is read to its end, or until it is found over its limit, so
// that no size that lies cuts a file short or refuses one that fits. One that disagrees with what was read is a read
// that failed, and may pass.
Bytes OpenFile::Read(std::size_t maxSize) const {
    struct stat status {};
    CheckRead(InspectToRead(_descriptor, _path, &status));
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error(_path.string() + " is not a file");
    const auto told = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    constexpr std::size_t piece = 64 << 10;
    Bytes contents;
    std::size_t filled = 0;
    try {
        // One byte more than the size told finds the end, or what lies past it.
        contents.resize(std::min(told, maxSize) + 1);
        for (;;) {
            if (filled == contents.size()) {
                if (filled > maxSize)
                    break;
                contents.resize(std::min(std::max(2 * filled, filled + piece), maxSize + 1));
            }
            const std::size_t count = ReadPiece(&contents[filled], contents.size() - filled);
            if (count == 0)
                break;
            filled += count;
        }
    } catch (const std::bad_alloc&) {
        throw UnreadableFile(_path, ENOMEM);
    }
    if (filled > maxSize)
        throw UnreadableFile(_path, EFBIG);
    if (filled != told)
        throw UnreadableFile(_path, EIO);
    contents.resize(filled);
    return contents;
}

// An interrupted read is tried again from the opening, as any read that may pass, and so is bounded.
std::size_t OpenFile::ReadPiece(char* bytes, std::size_t size) const {
    return CheckRead(ReadSome(_descriptor, bytes, size));
}

void OpenFile::Write(std::string_view bytes) const {
    for (int interrupted = 0; !bytes.empty();) {
        const ssize_t written = WriteSome(_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR && ++interrupted < ReadTries)
            continue;
        bytes.remove_prefix(Check(written, "write"));
    }
}

void OpenFile::WaitForDisk() const {
    Check(Sync(_descriptor), "write");
}

void OpenFile::CutBackTo(off_t size) const {
    static_cast<void>(ftruncate(_descriptor, size));
}

struct stat OpenFile::Status() const {
    struct stat status {};
    Check(fstat(_descriptor, &status), "write");
    return status;
}

off_t OpenFile::End() const {
    const off_t end = lseek(_descriptor, 0, SEEK_END);
    Check(end, "write");
    return end;
}

std::size_t OpenFile::Check(ssize_t result, const char* verb) const {
    if (result < 0)
        ThrowFailure(_path, verb);
    return static_cast<std::size_t>(result);
}

std::size_t OpenFile::CheckRead(ssize_t result) const {
    if (result < 0)
        throw UnreadableFile(_path, errno);
    return static_cast<std::size_t>(result);
}

bool MayPass(int error) {
    return error == EIO || error == EINTR || error == EAGAIN || error == EMFILE || error == ENFILE || error == ENOMEM;
}

void WaitBeforeTry(int attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1 << (attempt - 1)));
}

bool WasUnreadable(const std::filesystem::path& file) {
    const std::scoped_lock lock(unreadableMutex);
    return unreadable.contains(std::filesystem::absolute(file));
}

void MarkUnreadable(const std::filesystem::path& file) {
    const std::scoped_lock lock(unreadableMutex);
    unreadable.insert(std::filesystem::absolute(file));
}

void ForgetUnreadable() {
    const std::scoped_lock lock(unreadableMutex);
    unreadable.clear();
}

}

using namespace FileLayer;

UnreadableFile::UnreadableFile(const std::filesystem::path& file, int error)
    : std::system_error(error, std::generic_category(), "cannot read " + Describe(file, error)), _file(file) {}

std::string UnreadableFile::Refusal() const {
    const int error = code().value();
    const std::string why = error == ELOOP   ? "it is a link, and the game follows none in its folder"
                            : error == EFBIG ? "it is larger than the game ever writes it"
                                             : code().message();
    return "the save " + _file.string() + " cannot be read (" + why +
           "), and the game stops rather than write over it. The save is kept as it is: check the disk and the file, "
           "then start the game again.";
}

std::size_t Files::LimitOf(const std::filesystem::path& file) {
    if (file.filename() == DeliveredListName)
        return DeliveredListMaxSize;
    if (file.filename() == DataFolder::StoreLogName && file.parent_path().filename() == DataFolder::Services)
        return DataFolder::StoreLogLimit;
    return MaxSize;
}

Bytes Files::Read(const std::filesystem::path& file) {
    return Read(file, LimitOf(file));
}

Bytes Files::Read(const std::filesystem::path& file, std::size_t maxSize) {
    if (std::optional<Bytes> contents = ReadIfPresent(file, maxSize))
        return *std::move(contents);
    throw std::system_error(ENOENT, std::generic_category(), "cannot open " + file.string());
}

std::optional<Bytes> Files::ReadIfPresent(const std::filesystem::path& file) {
    return ReadIfPresent(file, LimitOf(file));
}

std::optional<Bytes> Files::ReadIfPresent(const std::filesystem::path& file, std::size_t maxSize) {
    try {
        // What fails once may read on the next try; only a failure that stays makes the file unreadable.
        return Retrying([&] { return OpenFile(Locate(file), O_RDONLY).Read(maxSize); });
    } catch (const std::system_error& failure) {
        const int error = failure.code().value();
        if (error == ENOENT || error == ENOTDIR)
            return std::nullopt;
        MarkUnreadable(file);
        if (dynamic_cast<const UnreadableFile*>(&failure))
            throw;
        throw UnreadableFile(file, error);
    } catch (const std::bad_alloc&) {
        MarkUnreadable(file);
        throw UnreadableFile(file, ENOMEM);
    }
}

void Files::AppendLine(const std::filesystem::path& file, std::string_view line) {
    const OpenFile output(Locate(file), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    const struct stat status = output.Status();
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error(file.string() + " is not a file");
    // Through a second name, a line would land wherever that name lies.
    if (status.st_nlink > 1)
        throw std::runtime_error(file.string() + " has another link, and nothing is appended to it");
    // Within the limit that its reader, the start's check among them, reads it with; measured where the file ends, so
    // that no size that lies lets it grow past it, nor cuts it back below what it held.
    const off_t end = output.End();
    const std::size_t limit = LimitOf(file);
    if (line.size() + 1 > limit - std::min(static_cast<std::size_t>(end), limit))
        throw std::system_error(EFBIG, std::generic_category(),
                                file.string() + " is full: it holds at most " + std::to_string(limit) + " bytes");
    // A log may be the only record of what it tells, as the store's charges are: a line is on the disk, or, when the
    // disk refused any of it, taken back, so that no half line stays and no line tells of what was refused.
    try {
        output.Write(std::string(line) + '\n');
        if (WaitsForDisk())
            output.WaitForDisk();
        // A file just made is named on the disk once its folder is.
        if (end == 0)
            SyncFolder(file.parent_path());
    } catch (...) {
        output.CutBackTo(end);
        throw;
    }
}

}
