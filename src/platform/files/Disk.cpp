#include "platform/files/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace com::Ostavel {
namespace {

std::atomic<bool> waitsForDisk = true;

struct Fault {
    int first = 0;
    int error = 0;
    bool once = false;
};

/// The faults that a test injects, and how many operations of each kind ran, both by `FileOperation`.
std::mutex faultsMutex;
constexpr std::size_t kinds = static_cast<std::size_t>(FileOperation::Read) + 1;
std::array<std::optional<Fault>, kinds> faults;
std::array<int, kinds> operationCounts{};
/// Files whose creation fails, by absolute path, with their errors.
std::map<std::filesystem::path, int> refusedFiles;

}

namespace FileLayer {

bool WaitsForDisk() {
    return waitsForDisk;
}

bool Refused(FileOperation operation) {
    const std::scoped_lock lock(faultsMutex);
    const auto kind = static_cast<std::size_t>(operation);
    const int index = ++operationCounts[kind];
    const std::optional<Fault>& fault = faults[kind];
    if (!fault || index < fault->first || (fault->once && index != fault->first))
        return false;
    errno = fault->error;
    return true;
}

int CreateAt(int folder, const char* name, int flags, const std::filesystem::path& path) {
    if (Refused(FileOperation::Write))
        return -1;
    {
        const std::scoped_lock lock(faultsMutex);
        const std::string text = std::filesystem::absolute(path).lexically_normal().string();
        auto refused = refusedFiles.find(text);
        if (refused == refusedFiles.end() && text.ends_with(".tmp"))
            refused = refusedFiles.find(text.substr(0, text.size() - 4));
        if (refused != refusedFiles.end()) {
            errno = refused->second;
            return -1;
        }
    }
    return openat(folder, name, flags, 0644);
}

int OpenAt(int folder, const char* name, int flags) {
    return Refused(FileOperation::Open) ? -1 : openat(folder, name, flags);
}

ssize_t ReadSome(int descriptor, char* bytes, std::size_t size) {
    return Refused(FileOperation::Read) ? -1 : read(descriptor, bytes, size);
}

int MakeFolderAt(int folder, const char* name) {
    return Refused(FileOperation::Write) ? -1 : mkdirat(folder, name, 0755);
}

ssize_t WriteSome(int descriptor, const char* bytes, std::size_t size) {
    return Refused(FileOperation::Write) ? -1 : write(descriptor, bytes, size);
}

int Sync(int descriptor) {
    return Refused(FileOperation::Sync) ? -1 : fdatasync(descriptor);
}

int RenameAt(int fromFolder, const char* from, int toFolder, const char* to) {
    return Refused(FileOperation::Rename) ? -1 : renameat(fromFolder, from, toFolder, to);
}

int RemoveAt(int folder, const char* name, int flags) {
    return Refused(FileOperation::Remove) ? -1 : unlinkat(folder, name, flags);
}

}

void Files::SetDurable(bool durable) {
    waitsForDisk = durable;
}

void Files::FailOperation(FileOperation operation, int nth, int error, bool once) {
    const std::scoped_lock lock(faultsMutex);
    const auto kind = static_cast<std::size_t>(operation);
    faults[kind] = Fault{operationCounts[kind] + nth, error, once};
}

void Files::FailWritesOf(const std::filesystem::path& file, int error) {
    const std::scoped_lock lock(faultsMutex);
    refusedFiles[std::filesystem::absolute(file).lexically_normal()] = error;
}

void Files::ClearFaults() {
    const std::scoped_lock lock(faultsMutex);
    faults.fill(std::nullopt);
    refusedFiles.clear();
}

int Files::OperationCount(FileOperation operation) {
    const std::scoped_lock lock(faultsMutex);
    return operationCounts[static_cast<std::size_t>(operation)];
}

}
