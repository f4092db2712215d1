#include "platform/files/Disk.h"

#include <fmt/format.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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
constexpr std::size_t kinds = static_cast<std::size_t>(FileOperation::Inspect) + 1;
std::array<std::optional<Fault>, kinds> faults;
std::array<int, kinds> operationCounts{};
/// Files whose creation fails, by absolute path, with their errors.
std::map<std::filesystem::path, int> refusedFiles;

struct SizeLie {
    off_t size = 0;
    bool once = true;
};
/// Files whose size lies to their reader, by absolute path.
std::map<std::filesystem::path, SizeLie> lyingSizes;

// A power cut, simulated. What the disk holds for sure is kept by inode: a file's bytes as last synced, a folder's
// names as last synced and the changes of its names made since, in order, of which a cut keeps a prefix, as a
// journaling file system replays one. What is untouched since the simulation began counts as held for sure.

struct PowerNode;
using NodePointer = std::shared_ptr<PowerNode>;
/// Names that change together: one, or the two of a rename within a folder. Null is a name removed.
using NameChange = std::vector<std::pair<std::string, NodePointer>>;

struct PowerNode {
    bool folder = false;
    /// A file: its bytes as last synced, whether it was written since, and what it holds at the cut, if found.
    Bytes kept;
    bool written = false;
    std::optional<Bytes> now;
    /// What a cut leaves in it, once decided.
    std::optional<Bytes> left;
    /// A folder: once it changes, its names as last synced and the changes since; until then, its names as they stand.
    bool known = false;
    std::map<std::string, NodePointer> names;
    std::vector<NameChange> changes;
    std::filesystem::path path;
};

struct PowerCut {
    std::filesystem::path folder;
    /// Below the folder, what stands for the disk of another machine, which keeps all it was told.
    std::vector<std::filesystem::path> spared;
    std::mt19937_64 random;
    int left = 0;
    std::function<void(const std::string&)> then;
    std::map<std::pair<dev_t, ino_t>, NodePointer> nodes;
};

/// Held through each operation while power cuts are simulated, so that a cut finds no operation half made.
std::recursive_mutex powerMutex;
std::atomic<bool> simulating = false;
std::optional<PowerCut> powerCut;

std::pair<dev_t, ino_t> KeyOf(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

std::optional<Bytes> ReadAll(int descriptor) {
    if (descriptor < 0)
        return std::nullopt;
    Bytes contents;
    std::array<char, 65536> buffer{};
    for (off_t offset = 0;;) {
        const ssize_t count = pread(descriptor, buffer.data(), buffer.size(), offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        contents.append(buffer.data(), static_cast<std::size_t>(count));
        offset += count;
    }
    close(descriptor);
    return contents;
}

/// What an open file holds now, whatever it was opened for.
std::optional<Bytes> ContentsOf(int descriptor) {
    return ReadAll(open(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
}

std::filesystem::path PathOf(int descriptor) {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
}

std::optional<struct stat> StatusOf(int folder, const char* name) {
    struct stat status {};
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

/// The node of what lies there; one met for the first time holds for sure what it holds now, which `read` gives for a
/// file. Null for anything but a file or a folder, which a cut leaves as it is.
template <class Read>
NodePointer NodeFor(const struct stat& status, Read&& read) {
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        return nullptr;
    NodePointer& node = powerCut->nodes[KeyOf(status)];
    if (!node) {
        node = std::make_shared<PowerNode>();
        node->folder = S_ISDIR(status.st_mode);
        if (!node->folder)
            node->kept = read().value_or("");
    }
    return node;
}

NodePointer NodeAt(int folder, const char* name, const struct stat& status) {
    return NodeFor(status,
                   [&] { return ReadAll(openat(folder, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)); });
}

NodePointer NodeOf(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return nullptr;
    return NodeFor(status, [&] { return ContentsOf(descriptor); });
}

/// The names of a folder as they stand.
std::map<std::string, NodePointer> NamesIn(int folder) {
    std::map<std::string, NodePointer> names;
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing < 0 ? nullptr : fdopendir(listing);
    if (!entries)
        return names;
    while (const dirent* entry = readdir(entries)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (const std::optional<struct stat> status = StatusOf(folder, name.c_str()))
            if (NodePointer node = NodeAt(folder, name.c_str(), *status))
                names[name] = std::move(node);
    }
    closedir(entries);
    return names;
}

/// A folder about to change: from now on its names as they stand are what a cut keeps, until it is synced.
NodePointer FolderAbout(int folder) {
    NodePointer node = NodeOf(folder);
    if (node && node->folder && !node->known) {
        node->names = NamesIn(folder);
        node->known = true;
        node->path = PathOf(folder);
    }
    return node;
}

void Changed(const NodePointer& folder, NameChange change) {
    if (folder && folder->known)
        folder->changes.push_back(std::move(change));
}

int Random(int most) {
    return std::uniform_int_distribution<int>(0, most)(powerCut->random);
}

/// What a file holds after the cut: its bytes as last synced, and, when `keepsPart`, a part of what was written since.
const Bytes& LeftIn(PowerNode& file, bool keepsPart) {
    if (file.left)
        return *file.left;
    if (!file.written || !file.now || !keepsPart) {
        file.left = file.kept;
        return *file.left;
    }
    const Bytes& now = *file.now;
    switch (Random(2)) {
    case 0: file.left = file.kept; break;
    case 1: file.left = now; break;
    default:
        // An append keeps a part of what it added; anything else may be torn anywhere.
        if (now.starts_with(file.kept))
            file.left =
                file.kept + now.substr(file.kept.size(), Random(static_cast<int>(now.size() - file.kept.size())));
        else
            file.left = now.substr(0, Random(static_cast<int>(now.size())));
    }
    return *file.left;
}

void WriteWhole(int folder, const std::string& name, const Bytes& contents) {
    const int output = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (output < 0)
        return;
    for (std::size_t written = 0; written < contents.size();) {
        const ssize_t count = write(output, contents.data() + written, contents.size() - written);
        if (count <= 0)
            break;
        written += static_cast<std::size_t>(count);
    }
    close(output);
}

bool Spared(const std::filesystem::path& path) {
    return std::ranges::any_of(powerCut->spared, [&](const std::filesystem::path& spared) {
        return std::mismatch(spared.begin(), spared.end(), path.begin(), path.end()).first == spared.end();
    });
}

/// Visits every file and folder below `folder` (itself too), by descriptor, without following a link.
template <class Visit>
void Walk(int folder, const std::filesystem::path& path, Visit&& visit) {
    visit(folder, path);
    for (const auto& [name, node] : NamesIn(folder)) {
        if (!node->folder)
            continue;
        const int inner = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (inner >= 0) {
            Walk(inner, path / name, visit);
            close(inner);
        }
    }
}

/// Puts the simulation's folder back to what the disk holds for sure, and keeps a part of the rest. Says what was lost.
std::string Cut() {
    PowerCut& cut = *powerCut;
    const int root = open(cut.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        return "nothing, as the folder is gone";
    std::size_t undone = 0;
    std::size_t cutBack = 0;
    // What each file written since its last sync holds now.
    Walk(root, cut.folder, [&](int folder, const std::filesystem::path&) {
        for (const auto& [name, node] : NamesIn(folder))
            if (!node->folder && node->written)
                node->now = ReadAll(openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    });
    // Half the cuts lose all they may; the others keep a random part of it.
    const bool keepsPart = Random(1) == 1;

    // The folders whose names changed since their last sync, those above first.
    std::vector<NodePointer> folders;
    for (const auto& [key, node] : cut.nodes)
        if (node->folder && node->known && !node->changes.empty() && !Spared(node->path))
            folders.push_back(node);
    std::ranges::sort(folders, [](const NodePointer& a, const NodePointer& b) {
        return std::distance(a->path.begin(), a->path.end()) < std::distance(b->path.begin(), b->path.end());
    });
    for (const NodePointer& changed : folders) {
        std::map<std::string, NodePointer> names = changed->names;
        const int kept = keepsPart ? Random(static_cast<int>(changed->changes.size())) : 0;
        undone += changed->changes.size() - static_cast<std::size_t>(kept);
        for (int index = 0; index < kept; ++index)
            for (const auto& [name, node] : changed->changes[static_cast<std::size_t>(index)]) {
                if (node)
                    names[name] = node;
                else
                    names.erase(name);
            }
        const int folder = open(changed->path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (folder < 0)
            continue;
        std::map<std::string, NodePointer> standing = NamesIn(folder);
        for (const auto& [name, node] : standing)
            if (!names.contains(name) || names[name] != node) {
                std::error_code ignored;
                std::filesystem::remove_all(changed->path / name, ignored);
            }
        for (const auto& [name, node] : names) {
            if (standing.contains(name) && standing[name] == node)
                continue;
            if (node->folder)
                mkdirat(folder, name.c_str(), 0755);
            else
                WriteWhole(folder, name, LeftIn(*node, keepsPart));
        }
        close(folder);
    }

    // The files whose names stayed, with what of their bytes is left.
    Walk(root, cut.folder, [&](int folder, const std::filesystem::path& path) {
        if (Spared(path))
            return;
        for (const auto& [name, node] : NamesIn(folder))
            if (!node->folder && node->written && !node->left) {
                const Bytes contents = node->now.value_or(node->kept);
                const Bytes& left = LeftIn(*node, keepsPart);
                if (left != contents) {
                    WriteWhole(folder, name, left);
                    ++cutBack;
                }
            }
    });
    close(root);
    return fmt::format("{} changes of names undone, {} files cut back", undone, cutBack);
}

/// Whatever the operation, under the simulation: what changes before it and after it, and the cut that may follow.
class Watched {
public:
    explicit Watched(const char* verb) : _lock(powerMutex, std::defer_lock) {
        if (!simulating)
            return;
        _lock.lock();
        if (powerCut)
            _verb = verb;
    }
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;
    ~Watched() {
        if (!_verb || !powerCut || powerCut->left == 0 || --powerCut->left > 0)
            return;
        const std::string what = _verb + (_what.empty() ? "" : " " + _what) + "; " + Cut();
        const auto then = std::move(powerCut->then);
        powerCut.reset();
        simulating = false;
        if (then)
            then(what);
    }

    bool On() const { return _verb != nullptr; }
    void Tell(const std::filesystem::path& what) { _what = what.lexically_relative(powerCut->folder).string(); }

private:
    std::unique_lock<std::recursive_mutex> _lock;
    const char* _verb = nullptr;
    std::string _what;
};

/// The folder that holds a name, by a descriptor of its own, also when the name is a path from the working folder.
class Holder {
public:
    Holder(int folder, const char* name) : _folder(folder), _name(name) {
        if (folder != AT_FDCWD)
            return;
        const std::filesystem::path path = std::filesystem::absolute(name);
        _name = path.filename().string();
        _folder = _opened = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder() {
        if (_opened >= 0)
            close(_opened);
    }

    int Folder() const { return _folder; }
    const char* Name() const { return _name.c_str(); }
    std::filesystem::path Path() const { return PathOf(_folder) / _name; }

private:
    int _folder;
    int _opened = -1;
    std::string _name;
};

}

namespace FileLayer {

bool WaitsForDisk() {
    return waitsForDisk || simulating;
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
    Watched watched("create");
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
    if (!watched.On())
        return openat(folder, name, flags, 0644);
    const Holder place(folder, name);
    watched.Tell(place.Path());
    const NodePointer holder = FolderAbout(place.Folder());
    const bool wasThere = StatusOf(place.Folder(), place.Name()).has_value();
    const int descriptor = openat(folder, name, flags, 0644);
    struct stat status {};
    if (descriptor >= 0 && !wasThere && fstat(descriptor, &status) == 0) {
        // A new file: nothing of it is held for sure, and its inode may be one that an old file left.
        auto node = std::make_shared<PowerNode>();
        powerCut->nodes[KeyOf(status)] = node;
        Changed(holder, {{place.Name(), node}});
    }
    return descriptor;
}

int OpenAt(int folder, const char* name, int flags) {
    return Refused(FileOperation::Open) ? -1 : openat(folder, name, flags);
}

ssize_t ReadSome(int descriptor, char* bytes, std::size_t size) {
    return Refused(FileOperation::Read) ? -1 : read(descriptor, bytes, size);
}

int InspectToRead(int descriptor, const std::filesystem::path& file, struct stat* status) {
    const int result = fstat(descriptor, status);
    const std::scoped_lock lock(faultsMutex);
    if (result != 0 || lyingSizes.empty())
        return result;
    const auto lie = lyingSizes.find(std::filesystem::absolute(file).lexically_normal());
    if (lie != lyingSizes.end()) {
        status->st_size = lie->second.size;
        if (lie->second.once)
            lyingSizes.erase(lie);
    }
    return result;
}

int MakeFolderAt(int folder, const char* name) {
    Watched watched("make folder");
    if (Refused(FileOperation::Write))
        return -1;
    if (!watched.On())
        return mkdirat(folder, name, 0755);
    const Holder place(folder, name);
    watched.Tell(place.Path());
    const NodePointer holder = FolderAbout(place.Folder());
    const int result = mkdirat(folder, name, 0755);
    if (const std::optional<struct stat> status = StatusOf(place.Folder(), place.Name()); result == 0 && status) {
        auto node = std::make_shared<PowerNode>();
        node->folder = node->known = true;
        node->path = place.Path();
        powerCut->nodes[KeyOf(*status)] = node;
        Changed(holder, {{place.Name(), node}});
    }
    return result;
}

ssize_t WriteSome(int descriptor, const char* bytes, std::size_t size) {
    Watched watched("write");
    if (Refused(FileOperation::Write))
        return -1;
    if (watched.On()) {
        watched.Tell(PathOf(descriptor));
        if (const NodePointer node = NodeOf(descriptor))
            node->written = true;
    }
    return write(descriptor, bytes, size);
}

/// Whether a test refuses the file or folder open at the descriptor by name (`Files::FailWritesOf`).
static bool RefusedByName(int descriptor) {
    const std::scoped_lock lock(faultsMutex);
    if (refusedFiles.empty())
        return false;
    const std::filesystem::path path = PathOf(descriptor);
    for (const auto& [file, error] : refusedFiles) {
        std::error_code ignored;
        if (std::filesystem::weakly_canonical(file, ignored) == path) {
            errno = error;
            return true;
        }
    }
    return false;
}

int Sync(int descriptor) {
    Watched watched("sync");
    if (Refused(FileOperation::Sync) || RefusedByName(descriptor))
        return -1;
    if (watched.On()) {
        // A sync that the disk refuses keeps nothing for sure.
        if (waitsForDisk && fdatasync(descriptor) != 0)
            return -1;
        watched.Tell(PathOf(descriptor));
        if (const NodePointer node = NodeOf(descriptor)) {
            if (node->folder) {
                node->names = NamesIn(descriptor);
                node->changes.clear();
                node->known = true;
                node->path = PathOf(descriptor);
            } else {
                node->kept = ContentsOf(descriptor).value_or(node->kept);
                node->written = false;
            }
        }
        // What the sync covers counts as held, whether or not the kernel is asked.
        return 0;
    }
    return fdatasync(descriptor);
}

int RenameAt(int fromFolder, const char* from, int toFolder, const char* to) {
    Watched watched("rename");
    if (Refused(FileOperation::Rename))
        return -1;
    if (!watched.On())
        return renameat(fromFolder, from, toFolder, to);
    const Holder fromPlace(fromFolder, from);
    const Holder toPlace(toFolder, to);
    watched.Tell(toPlace.Path());
    const NodePointer source = FolderAbout(fromPlace.Folder());
    const NodePointer target = FolderAbout(toPlace.Folder());
    const std::optional<struct stat> status = StatusOf(fromPlace.Folder(), fromPlace.Name());
    const NodePointer moved = status ? NodeAt(fromPlace.Folder(), fromPlace.Name(), *status) : nullptr;
    const int result = renameat(fromFolder, from, toFolder, to);
    if (result == 0 && moved) {
        if (source == target)
            Changed(source, {{fromPlace.Name(), nullptr}, {toPlace.Name(), moved}});
        else {
            Changed(source, {{fromPlace.Name(), nullptr}});
            Changed(target, {{toPlace.Name(), moved}});
        }
    }
    return result;
}

int RemoveAt(int folder, const char* name, int flags) {
    Watched watched("remove");
    if (Refused(FileOperation::Remove))
        return -1;
    if (!watched.On())
        return unlinkat(folder, name, flags);
    const Holder place(folder, name);
    watched.Tell(place.Path());
    const NodePointer holder = FolderAbout(place.Folder());
    const int result = unlinkat(folder, name, flags);
    if (result == 0)
        Changed(holder, {{place.Name(), nullptr}});
    return result;
}

int StatAt(int folder, const char* name, struct stat* status) {
    if (Refused(FileOperation::Inspect))
        return -1;
    const int result = fstatat(folder, name, status, AT_SYMLINK_NOFOLLOW);
    const std::scoped_lock lock(faultsMutex);
    if (result != 0 || lyingSizes.empty())
        return result;
    // A size that lies is told of the file wherever it is asked, as a library from outside tells it.
    std::error_code unknown;
    const std::filesystem::path at = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folder), unknown);
    const auto lie = lyingSizes.find((at / name).lexically_normal());
    if (!unknown && lie != lyingSizes.end()) {
        status->st_size = lie->second.size;
        if (lie->second.once)
            lyingSizes.erase(lie);
    }
    return result;
}

bool RefusesFolder() {
    return Refused(FileOperation::Inspect);
}

const dirent* ReadFolder(DIR* listing) {
    if (Refused(FileOperation::Inspect))
        return nullptr;
    return readdir(listing);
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

void Files::LieAboutSizeOf(const std::filesystem::path& file, std::uint64_t size, bool once) {
    const std::scoped_lock lock(faultsMutex);
    lyingSizes[std::filesystem::absolute(file).lexically_normal()] = {static_cast<off_t>(size), once};
}

void Files::ClearFaults() {
    const std::scoped_lock lock(faultsMutex);
    faults.fill(std::nullopt);
    refusedFiles.clear();
    lyingSizes.clear();
}

int Files::OperationCount(FileOperation operation) {
    const std::scoped_lock lock(faultsMutex);
    return operationCounts[static_cast<std::size_t>(operation)];
}

void Files::SimulatePowerCuts(const std::filesystem::path& folder, std::uint64_t seed,
                              const std::vector<std::filesystem::path>& spared) {
    const std::scoped_lock lock(powerMutex);
    std::error_code ignored;
    const std::filesystem::path real = std::filesystem::canonical(folder, ignored);
    const std::filesystem::path root = real.empty() ? folder : real;
    std::vector<std::filesystem::path> below;
    for (const std::filesystem::path& each : spared)
        below.push_back(root / each);
    powerCut = PowerCut{root, below, std::mt19937_64(seed), 0, {}, {}};
    simulating = true;
}

void Files::CutPowerAfter(int nth, std::function<void(const std::string&)> then) {
    const std::scoped_lock lock(powerMutex);
    if (!powerCut)
        throw std::logic_error("no power cut is simulated");
    powerCut->left = std::max(nth, 0);
    powerCut->then = std::move(then);
}

bool Files::CutPower() {
    const std::scoped_lock lock(powerMutex);
    if (!powerCut)
        return false;
    Cut();
    powerCut.reset();
    simulating = false;
    return true;
}

void Files::StopSimulatingPowerCuts() {
    const std::scoped_lock lock(powerMutex);
    powerCut.reset();
    simulating = false;
}

}
