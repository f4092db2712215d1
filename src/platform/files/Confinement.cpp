#include "platform/files/Confinement.h"

#include "platform/files/Disk.h"
#include "platform/files/Files.h"
#include "platform/files/OpenFile.h"
#include "platform/files/Replacement.h"

#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>

namespace com::Ostavel {
namespace {

/// The folder below which nothing is followed, with its descriptor.
std::mutex confinedMutex;
std::filesystem::path confinedPath;
std::shared_ptr<const FileLayer::Descriptor> confinedFolder;

std::atomic<bool> hasOpenBeneath = true;

/// Runs an opening or a look at the folders, which answers -1 with errno, again while it fails for a cause that may
/// pass, as a read is tried again: so one interrupted call or a disk that fails once does not refuse a start.
template <class Call>
auto Retried(Call call) {
    for (int attempt = 1;; ++attempt) {
        const auto result = call();
        if (result >= 0 || attempt == FileLayer::ReadTries || !FileLayer::MayPass(errno))
            return result;
        FileLayer::WaitBeforeTry(attempt);
    }
}

/// Opens the folder `relative` below `root` with no link followed, by the kernel where it can, else a step at a time.
int OpenFolderBeneath(int root, const std::filesystem::path& relative) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    if (FileLayer::RefusesFolder())
        return -1;
    if (hasOpenBeneath) {
        open_how how{};
        how.flags = flags;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
        const long descriptor = syscall(SYS_openat2, root, relative.c_str(), &how, sizeof how);
        // A sandbox that does not know the call may refuse it with EPERM rather than ENOSYS; this open never meets
        // EPERM otherwise.
        if (descriptor >= 0 || (errno != ENOSYS && errno != EPERM))
            return static_cast<int>(descriptor);
        hasOpenBeneath = false;
    }
    int current = root;
    for (const std::filesystem::path& part : relative) {
        // A step that is not a plain name could lead anywhere: "..", or what a NUL cuts down to it.
        const int next = !Files::IsPlainName(part.native()) ? (errno = EXDEV, -1)
                                                            : openat(current, part.c_str(), flags | O_NOFOLLOW);
        int error = errno;
        // A link fails as openat2 fails on it, not as a file in the folder's place.
        struct stat status {};
        if (next < 0 && error == ENOTDIR && fstatat(current, part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(status.st_mode))
            error = ELOOP;
        if (current != root)
            close(current);
        if (next < 0) {
            errno = error;
            return -1;
        }
        current = next;
    }
    return current == root ? fcntl(root, F_DUPFD_CLOEXEC, 0) : current;
}

std::pair<std::shared_ptr<const FileLayer::Descriptor>, std::filesystem::path> Confined() {
    const std::scoped_lock lock(confinedMutex);
    return {confinedFolder, confinedPath};
}

/// The name of `file` below the confined folder `rootPath`, "." for the folder itself, or nothing when it lies
/// outside. A path that lies below and is no plain name there, or that holds a NUL, which the system would cut it at,
/// is refused rather than followed as it says.
std::optional<std::filesystem::path> Below(const std::filesystem::path& rootPath, const std::filesystem::path& file) {
    if (file.native().find('\0') != std::string::npos)
        FileLayer::ThrowFailure(file, "reach", EINVAL);
    const std::filesystem::path relative =
        std::filesystem::absolute(file).lexically_normal().lexically_relative(rootPath);
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    if (relative != "." && !FileLayer::IsInside(relative))
        FileLayer::ThrowFailure(file, "reach", EINVAL);
    return relative;
}

}

namespace FileLayer {

Descriptor::~Descriptor() {
    if (_descriptor >= 0)
        close(_descriptor);
}

Place Place::Sibling(const std::string& siblingName) const {
    Place sibling = *this;
    if (confined)
        sibling.name = siblingName;
    else
        sibling.name = (path.parent_path() / siblingName).string();
    sibling.path = path.parent_path() / siblingName;
    return sibling;
}

bool IsInside(const std::filesystem::path& name) {
    return Files::IsPlainName(name.native());
}

std::string Readable(std::string_view name) {
    std::string text;
    for (const char each : name) {
        const auto byte = static_cast<unsigned char>(each);
        if (byte == '\n')
            text += "\\n";
        else if (byte < ' ' || byte == 0x7f)
            text += std::string("\\x") + "0123456789abcdef"[byte >> 4] + "0123456789abcdef"[byte & 15];
        else
            text += each;
    }
    return text;
}

std::filesystem::path ConfinedFolder() {
    return Confined().second;
}

Place Locate(const std::filesystem::path& file) {
    // Named apart, for a lambda below to capture.
    const auto confined = Confined();
    const std::shared_ptr<const Descriptor>& root = confined.first;
    const std::filesystem::path& rootPath = confined.second;
    if (root) {
        const std::optional<std::filesystem::path> below = Below(rootPath, file);
        if (below && *below != ".") {
            const std::filesystem::path& relative = *below;
            Place place{root, root->Get(), relative.filename().string(), file, true};
            if (relative.has_parent_path()) {
                const int folder = Retried([&] { return OpenFolderBeneath(root->Get(), relative.parent_path()); });
                if (folder < 0)
                    ThrowFailure(file, "reach");
                place.holder = std::make_shared<const Descriptor>(folder);
                place.folder = folder;
            }
            return place;
        }
    }
    return {nullptr, AT_FDCWD, file.string(), file, false};
}

std::shared_ptr<const Descriptor> OpenFolder(const std::filesystem::path& folder) {
    const auto confined = Confined();
    const std::shared_ptr<const Descriptor>& root = confined.first;
    const std::filesystem::path& rootPath = confined.second;
    const std::optional<std::filesystem::path> relative = root ? Below(rootPath, folder) : std::nullopt;
    const int descriptor = Retried([&] {
        if (relative && *relative != ".")
            return OpenFolderBeneath(root->Get(), *relative);
        if (RefusesFolder())
            return -1;
        return relative ? fcntl(root->Get(), F_DUPFD_CLOEXEC, 0)
                        : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    });
    if (descriptor < 0)
        ThrowFailure(folder, "open");
    return std::make_shared<const Descriptor>(descriptor);
}

std::optional<struct stat> StatusAt(const Place& place) {
    struct stat status {};
    if (Retried([&] { return StatAt(place.folder, place.name.c_str(), &status); }) == 0)
        return status;
    if (errno != ENOENT)
        ThrowFailure(place.path, "inspect");
    return std::nullopt;
}

std::string Describe(const std::filesystem::path& path, int error) {
    if (error == ELOOP)
        return Readable(path.native()) +
               ", a link or reached through one, which is never followed inside the data folder";
    if (error == EINVAL)
        return Readable(path.native()) + ", which is no plain name inside the data folder";
    return Readable(path.native());
}

void ThrowFailure(const std::filesystem::path& path, const char* verb, int error) {
    throw std::system_error(error, std::generic_category(),
                            std::string("cannot ") + verb + " " + Describe(path, error));
}

bool NeverFits(int error) {
    return error == ENAMETOOLONG || error == ENOTDIR || error == EISDIR || error == ELOOP || error == ENOTEMPTY ||
           error == EEXIST || error == EINVAL;
}

}

bool Files::IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find_first_of(std::string_view("\0\n", 2)) != name.npos)
        return false;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (end == name.size())
            return true;
        start = end + 1;
    }
}

using namespace FileLayer;

void Files::Confine(const std::filesystem::path& folder) {
    std::shared_ptr<const Descriptor> descriptor;
    if (!folder.empty()) {
        // The folder itself is the player's to place, through a link if they like.
        const int opened =
            Retried([&] { return RefusesFolder() ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        if (opened < 0)
            ThrowFailure(folder, "open");
        descriptor = std::make_shared<const Descriptor>(opened);
    }
    ForgetUnreadable();
    const std::scoped_lock lock(confinedMutex);
    confinedPath = folder.empty() ? folder : std::filesystem::absolute(folder).lexically_normal();
    if (!confinedPath.empty() && !confinedPath.has_filename())
        confinedPath = confinedPath.parent_path();
    confinedFolder = std::move(descriptor);
}

bool Files::Exists(const std::filesystem::path& file) {
    try {
        const Place place = Locate(file);
        if (!place.confined) {
            std::error_code ignored;
            return std::filesystem::exists(file, ignored);
        }
        return StatusAt(place).has_value();
    } catch (const std::system_error& failure) {
        const int error = failure.code().value();
        return error != ENOENT && error != ENOTDIR;
    }
}

void Files::CreateFolders(const std::filesystem::path& folder) {
    const Place place = [&] {
        try {
            return Locate(folder);
        } catch (const std::system_error& failure) {
            if (failure.code().value() != ENOENT)
                throw;
            CreateFolders(folder.parent_path());
            return Locate(folder);
        }
    }();
    if (!place.confined) {
        std::error_code error;
        if (std::filesystem::is_directory(folder, error))
            return;
        if (Refused(FileOperation::Write))
            ThrowFailure(folder, "create");
        std::filesystem::create_directories(folder);
        return;
    }
    if (Retried([&] { return MakeFolderAt(place.folder, place.name.c_str()); }) == 0) {
        // So that the files made in it are found after a power cut.
        SyncFolderAtBest(folder.parent_path());
        return;
    }
    if (errno != EEXIST)
        ThrowFailure(folder, "create");
    const std::optional<struct stat> status = StatusAt(place);
    if (status && S_ISLNK(status->st_mode))
        ThrowFailure(folder, "use", ELOOP);
    if (status && !S_ISDIR(status->st_mode))
        ThrowFailure(folder, "use", ENOTDIR);
}

// What follows a rename or a removal may rely on it, as an upgrader relies on the old file being gone: its folders are
// synced before the call returns.
void Files::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const Place source = Locate(from);
    const Place target = Locate(to);
    if (RenameAt(source.folder, source.name.c_str(), target.folder, target.name.c_str()) != 0) {
        if (errno != ENOENT)
            ThrowFailure(from, "rename");
        return;
    }
    SyncFolderAtBest(to.parent_path());
    if (from.parent_path() != to.parent_path())
        SyncFolderAtBest(from.parent_path());
}

void Files::Remove(const std::filesystem::path& file) {
    try {
        const Place place = Locate(file);
        if (RemoveAt(place.folder, place.name.c_str()) != 0) {
            if (errno != ENOENT)
                ThrowFailure(file, "remove");
            return;
        }
        SyncFolderAtBest(file.parent_path());
    } catch (const std::system_error& failure) {
        if (failure.code().value() != ENOENT)
            throw;
    }
}

int Files::OpenToLock(const std::filesystem::path& file) {
    const Place place = Locate(file);
    const int descriptor = Retried([&] {
        return CreateAt(place.folder, place.name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, file);
    });
    if (descriptor < 0)
        ThrowFailure(file, "open");
    return descriptor;
}

}
