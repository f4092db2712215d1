#include "platform/files/Files.h"

#include "engine/core/Diagnostics.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>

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
std::array<std::optional<Fault>, 4> faults;
std::array<int, 4> operationCounts{};
/// Files whose creation fails, by absolute path, with their errors.
std::map<std::filesystem::path, int> refusedFiles;

/// Counts one operation and says whether it must fail, with errno set as the disk would.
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

// Every call below that changes the disk or waits for it goes through one of these.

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

int RemoveAt(int folder, const char* name, int flags = 0) {
    return Refused(FileOperation::Remove) ? -1 : unlinkat(folder, name, flags);
}

std::string Describe(const std::filesystem::path& path, int error) {
    if (error == ELOOP)
        return path.string() + ", a link or reached through one, which is never followed inside the data folder";
    return path.string();
}

[[noreturn]] void ThrowFailure(const std::filesystem::path& path, const char* verb, int error = errno) {
    throw std::system_error(error, std::generic_category(),
                            std::string("cannot ") + verb + " " + Describe(path, error));
}

/// Errors that no retry mends: the place can never take the file.
bool NeverFits(int error) {
    return error == ENAMETOOLONG || error == ENOTDIR || error == EISDIR || error == ELOOP || error == ENOTEMPTY ||
           error == EEXIST;
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0)
            close(_descriptor);
    }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

/// The folder below which nothing is followed, with its descriptor.
std::mutex confinedMutex;
std::filesystem::path confinedPath;
std::shared_ptr<const Descriptor> confinedFolder;

/// Where a name lies: the folder that holds it, by descriptor when it lies in the confined folder, and its name in
/// it. Outside, the folder is the working directory's and the name the whole path, which is followed as it says.
struct Place {
    std::shared_ptr<const Descriptor> holder;
    int folder = AT_FDCWD;
    std::string name;
    std::filesystem::path path;
    bool confined = false;

    Place Sibling(const std::string& siblingName) const {
        Place sibling = *this;
        if (confined)
            sibling.name = siblingName;
        else
            sibling.name = (path.parent_path() / siblingName).string();
        sibling.path = path.parent_path() / siblingName;
        return sibling;
    }
};

bool IsInside(const std::filesystem::path& name) {
    const std::string text = name.string();
    return name.is_relative() && name.has_filename() && name == name.lexically_normal() && *name.begin() != ".." &&
           name != "." && text.find('\n') == std::string::npos;
}

std::atomic<bool> hasOpenBeneath = true;

/// Opens the folder `relative` below `root` with no link followed, by the kernel where it can, else a step at a time.
int OpenFolderBeneath(int root, const std::filesystem::path& relative) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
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
        const int next = part == ".." ? (errno = EXDEV, -1) : openat(current, part.c_str(), flags | O_NOFOLLOW);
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

/// Where the file lies. Throws, naming it, when the way to it cannot be taken.
Place Locate(const std::filesystem::path& file) {
    std::shared_ptr<const Descriptor> root;
    std::filesystem::path rootPath;
    {
        const std::scoped_lock lock(confinedMutex);
        root = confinedFolder;
        rootPath = confinedPath;
    }
    if (root) {
        const std::filesystem::path relative =
            std::filesystem::absolute(file).lexically_normal().lexically_relative(rootPath);
        if (!relative.empty() && IsInside(relative)) {
            Place place{root, root->Get(), relative.filename().string(), file, true};
            if (relative.has_parent_path()) {
                const int folder = OpenFolderBeneath(root->Get(), relative.parent_path());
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

/// The folder itself, opened for reading and syncing.
std::shared_ptr<const Descriptor> OpenFolder(const std::filesystem::path& folder) {
    std::shared_ptr<const Descriptor> root;
    std::filesystem::path rootPath;
    {
        const std::scoped_lock lock(confinedMutex);
        root = confinedFolder;
        rootPath = confinedPath;
    }
    int descriptor = -1;
    const std::filesystem::path relative =
        root ? std::filesystem::absolute(folder).lexically_normal().lexically_relative(rootPath)
             : std::filesystem::path();
    if (root && relative == ".")
        descriptor = fcntl(root->Get(), F_DUPFD_CLOEXEC, 0);
    else if (root && !relative.empty() && IsInside(relative))
        descriptor = OpenFolderBeneath(root->Get(), relative);
    else
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        ThrowFailure(folder, "open");
    return std::make_shared<const Descriptor>(descriptor);
}

std::optional<struct stat> StatusAt(const Place& place) {
    struct stat status {};
    if (fstatat(place.folder, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return status;
    if (errno != ENOENT)
        ThrowFailure(place.path, "inspect");
    return std::nullopt;
}

class OpenFile {
public:
    // Without O_NONBLOCK, opening a pipe that sits where a file should be would hang. Below the data folder, not even
    // the file itself is followed.
    OpenFile(const Place& place, int flags) : _path(place.path) {
        flags |= O_CLOEXEC | O_NONBLOCK | (place.confined ? O_NOFOLLOW : 0);
        _descriptor = (flags & O_CREAT) ? CreateAt(place.folder, place.name.c_str(), flags, place.path)
                                        : openat(place.folder, place.name.c_str(), flags);
        Check(_descriptor, "open");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    Bytes Read(std::size_t maxSize) const {
        struct stat status {};
        CheckRead(fstat(_descriptor, &status));
        if (!S_ISREG(status.st_mode))
            throw std::runtime_error(_path.string() + " is not a file");
        if (static_cast<std::size_t>(status.st_size) > maxSize)
            throw std::runtime_error(_path.string() + " is too large");

        Bytes contents(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t filled = 0;
        while (filled < contents.size()) {
            const ssize_t count = TEMP_FAILURE_RETRY(read(_descriptor, &contents[filled], contents.size() - filled));
            if (CheckRead(count) == 0)
                break;
            filled += static_cast<std::size_t>(count);
        }
        contents.resize(filled);
        return contents;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(Check(TEMP_FAILURE_RETRY(WriteSome(_descriptor, bytes.data(), bytes.size())), "write"));
    }

    void WaitForDisk() const { Check(Sync(_descriptor), "write"); }
    /// At best: what fails here leaves the file no worse than before.
    void CutBackTo(off_t size) const { static_cast<void>(ftruncate(_descriptor, size)); }

    struct stat Status() const {
        struct stat status {};
        Check(fstat(_descriptor, &status), "write");
        return status;
    }

private:
    std::size_t Check(ssize_t result, const char* verb) const {
        if (result < 0)
            ThrowFailure(_path, verb);
        return static_cast<std::size_t>(result);
    }
    std::size_t CheckRead(ssize_t result) const {
        if (result < 0)
            throw UnreadableFile(_path, errno);
        return static_cast<std::size_t>(result);
    }

    std::filesystem::path _path;
    int _descriptor = -1;
};

/// The files that could not be read in this process; what they hold is unknown, so they are not written over.
std::mutex unreadableMutex;
std::set<std::filesystem::path> unreadable;

bool WasUnreadable(const std::filesystem::path& file) {
    const std::scoped_lock lock(unreadableMutex);
    return unreadable.contains(std::filesystem::absolute(file));
}

std::string TemporaryName(const Place& file) {
    return std::filesystem::path(file.path.string() + ".tmp").filename().string();
}

/// Removes whatever lies where a temporary file must go. A link goes, never what it points to; so does a pipe, and an
/// empty folder. A folder that holds anything is refused: what it holds is not ours to throw away.
void ClearTheWay(const Place& temporary) {
    const std::optional<struct stat> status = StatusAt(temporary);
    if (!status)
        return;
    if (S_ISDIR(status->st_mode)) {
        if (RemoveAt(temporary.folder, temporary.name.c_str(), AT_REMOVEDIR) != 0)
            throw std::system_error(errno == EEXIST ? ENOTEMPTY : errno, std::generic_category(),
                                    temporary.path.string() + " is a folder");
        return;
    }
    if (RemoveAt(temporary.folder, temporary.name.c_str()) != 0)
        ThrowFailure(temporary.path, "clear");
}

/// A temporary file that this process created and wrote, known by its inode so that nothing put in its place is
/// ever renamed over a file.
struct Written {
    Place file;
    Place temporary;
    dev_t device;
    ino_t inode;
};

Written WriteTemporary(const std::filesystem::path& file, std::string_view contents) {
    if (WasUnreadable(file))
        throw std::runtime_error(file.string() + " could not be read, so it is not written over");
    const Place place = Locate(file);
    const Place temporary = place.Sibling(TemporaryName(place));
    ClearTheWay(temporary);
    const OpenFile output(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    try {
        output.Write(contents);
        if (waitsForDisk)
            output.WaitForDisk();
        const struct stat status = output.Status();
        return {place, temporary, status.st_dev, status.st_ino};
    } catch (...) {
        RemoveAt(temporary.folder, temporary.name.c_str());
        throw;
    }
}

void RenameOver(const Written& written) {
    const std::optional<struct stat> status = StatusAt(written.temporary);
    if (!status || !S_ISREG(status->st_mode) || status->st_dev != written.device || status->st_ino != written.inode)
        throw std::runtime_error(written.temporary.path.string() + " was replaced while it was written");
    if (RenameAt(written.temporary.folder, written.temporary.name.c_str(), written.file.folder,
                 written.file.name.c_str()) != 0)
        ThrowFailure(written.file.path, "replace");
}

void Discard(const std::vector<Written>& written) {
    for (const Written& each : written)
        RemoveAt(each.temporary.folder, each.temporary.name.c_str());
}

/// Makes the names in a folder, new, renamed or removed, survive a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    if (!waitsForDisk)
        return;
    const std::shared_ptr<const Descriptor> directory = OpenFolder(folder);
    if (Sync(directory->Get()) != 0)
        ThrowFailure(folder, "write");
}

void SyncFolders(const std::set<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders)
        SyncFolder(folder);
}

// The journal is text: a line for each file, "<checksum> <size> <name>" with the name relative to the journal's
// folder, then "end <count> <checksum of the lines before>". A journal that does not end so was torn and is ignored.
// A file's checksum lets the recovery tell its own temporary file from any other.

std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    return hash;
}

std::string Hex(std::uint64_t value) {
    std::string text(16, '0');
    for (std::size_t i = text.size(); i-- > 0; value >>= 4)
        text[i] = "0123456789abcdef"[value & 15];
    return text;
}

struct JournalEntry {
    std::filesystem::path name;
    std::uint64_t checksum;
    std::size_t size;
};

Bytes EncodeJournal(const std::vector<JournalEntry>& entries) {
    Bytes journal;
    for (const JournalEntry& entry : entries)
        journal += Hex(entry.checksum) + ' ' + std::to_string(entry.size) + ' ' + entry.name.string() + '\n';
    return journal + "end " + std::to_string(entries.size()) + ' ' + Hex(Checksum(journal)) + '\n';
}

template <class T>
bool ParseNumber(std::string_view text, T& value, int base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

/// The entries, or why there are none to trust.
std::vector<JournalEntry> DecodeJournal(std::string_view journal, std::string& rejection) {
    rejection.clear();
    if (!journal.ends_with('\n')) {
        rejection = "it is torn: its last line does not end";
        return {};
    }
    const std::size_t lastLine = journal.rfind('\n', journal.size() - 2) + 1;
    const std::string_view body = journal.substr(0, lastLine);
    const std::string_view end = journal.substr(lastLine, journal.size() - 1 - lastLine);
    const std::string expectedEnd = " " + Hex(Checksum(body));
    if (!end.starts_with("end ") || !end.ends_with(expectedEnd)) {
        rejection = "it is torn: its last line does not close what comes before";
        return {};
    }

    std::vector<JournalEntry> entries;
    for (std::string_view rest = body; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(line.size() + 1);
        const std::size_t sizeEnd = line.find(' ', 17);
        JournalEntry entry{};
        if (line.size() < 19 || line[16] != ' ' || sizeEnd == std::string_view::npos ||
            !ParseNumber(line.substr(0, 16), entry.checksum, 16) ||
            !ParseNumber(line.substr(17, sizeEnd - 17), entry.size, 10)) {
            rejection = "a line is not an entry";
            return {};
        }
        entry.name = std::string(line.substr(sizeEnd + 1));
        if (!IsInside(entry.name)) {
            rejection = "it names " + entry.name.string() + ", which lies outside its folder";
            return {};
        }
        entries.push_back(std::move(entry));
    }
    std::size_t count = 0;
    if (!ParseNumber(end.substr(4, end.size() - 4 - expectedEnd.size()), count, 10) || count != entries.size()) {
        rejection = "its count of entries is wrong";
        return {};
    }
    return entries;
}

/// Renames one temporary file that the journal names, when it is still there and whole; says whether it did.
bool FinishEntry(const std::filesystem::path& folder, const JournalEntry& entry) {
    const std::filesystem::path file = folder / entry.name;
    // What is larger than any file was never written here, and is not read.
    if (entry.size > Files::MaxSize) {
        Diagnostics::Error("Files", "left out of an earlier change: " + file.string() + ", which is too large");
        return false;
    }
    Place place;
    try {
        place = Locate(file);
    } catch (const std::system_error& failure) {
        // The folder is gone: so was the change of this file.
        if (failure.code().value() == ENOENT)
            return false;
        throw;
    }
    const Place temporary = place.Sibling(TemporaryName(place));
    const std::optional<struct stat> left = StatusAt(temporary);
    // Gone: renamed before the interruption.
    if (!left || !S_ISREG(left->st_mode) || static_cast<std::size_t>(left->st_size) != entry.size)
        return false;
    if (Checksum(OpenFile(temporary, O_RDONLY).Read(entry.size)) != entry.checksum)
        return false;
    try {
        if (RenameAt(temporary.folder, temporary.name.c_str(), place.folder, place.name.c_str()) != 0)
            ThrowFailure(file, "replace");
    } catch (const std::system_error& failure) {
        // It is ours, and it can never land.
        if (NeverFits(failure.code().value()))
            RemoveAt(temporary.folder, temporary.name.c_str());
        throw;
    }
    return true;
}

/// Renames every temporary file that the journal names and that is still there and whole, then drops the journal. An
/// entry whose place can never take a file is logged and skipped; a failure of the disk throws.
void FinishJournal(const std::filesystem::path& folder) {
    const Place journal = Locate(folder / Files::JournalName);
    const std::optional<struct stat> status = StatusAt(journal);
    if (!status)
        return;
    // A folder in its place stops no start; a change made later fails on it and changes nothing.
    if (S_ISDIR(status->st_mode)) {
        Diagnostics::Warn("Files", journal.path.string() + " is a folder");
        return;
    }
    std::vector<JournalEntry> entries;
    std::string rejection = "it is not a file";
    if (S_ISREG(status->st_mode) && static_cast<std::size_t>(status->st_size) > Files::MaxSize)
        rejection = "it is too large";
    else if (S_ISREG(status->st_mode))
        entries = DecodeJournal(OpenFile(journal, O_RDONLY).Read(Files::MaxSize), rejection);
    if (!rejection.empty())
        Diagnostics::Error("Files", journal.path.string() + " is ignored, and its change undone: " + rejection);

    std::set<std::filesystem::path> folders{folder};
    for (const JournalEntry& entry : entries) {
        try {
            if (FinishEntry(folder, entry))
                folders.insert((folder / entry.name).parent_path());
        } catch (const std::system_error& failure) {
            if (!NeverFits(failure.code().value()))
                throw;
            Diagnostics::Error("Files", std::string("left out of an earlier change: ") + failure.what());
        }
    }
    SyncFolders(folders);
    if (RemoveAt(journal.folder, journal.name.c_str()) != 0)
        ThrowFailure(journal.path, "remove");
    SyncFolder(folder);
}

/// Removes every "*.tmp" in the folder and below it, and every empty folder so named; nothing is followed.
void RemoveLeftovers(int folder, int depth) {
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const listing = listed < 0 ? nullptr : fdopendir(listed);
    if (!listing) {
        if (listed >= 0)
            close(listed);
        return;
    }
    std::vector<std::pair<std::string, unsigned char>> entries;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            entries.emplace_back(name, entry->d_type);
    }
    closedir(listing);
    for (const auto& [name, type] : entries) {
        struct stat status {};
        if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const bool isLeftover = name.ends_with(".tmp");
        if (S_ISDIR(status.st_mode)) {
            if (isLeftover && RemoveAt(folder, name.c_str(), AT_REMOVEDIR) == 0)
                continue;
            // Far deeper than any folder of ours.
            const int inside =
                depth < 16 ? openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
            if (inside >= 0) {
                RemoveLeftovers(inside, depth + 1);
                close(inside);
            }
        } else if (isLeftover) {
            RemoveAt(folder, name.c_str());
        }
    }
}

}

UnreadableFile::UnreadableFile(const std::filesystem::path& file, int error)
    : std::system_error(error, std::generic_category(), "cannot read " + Describe(file, error)), _file(file) {}

void Files::Confine(const std::filesystem::path& folder) {
    std::shared_ptr<const Descriptor> descriptor;
    if (!folder.empty()) {
        // The folder itself is the player's to place, through a link if they like.
        const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (opened < 0)
            ThrowFailure(folder, "open");
        descriptor = std::make_shared<const Descriptor>(opened);
    }
    {
        const std::scoped_lock lock(unreadableMutex);
        unreadable.clear();
    }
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

Bytes Files::Read(const std::filesystem::path& file, std::size_t maxSize) {
    if (std::optional<Bytes> contents = ReadIfPresent(file, maxSize))
        return *std::move(contents);
    throw std::system_error(ENOENT, std::generic_category(), "cannot open " + file.string());
}

std::optional<Bytes> Files::ReadIfPresent(const std::filesystem::path& file, std::size_t maxSize) {
    try {
        return OpenFile(Locate(file), O_RDONLY).Read(maxSize);
    } catch (const std::system_error& failure) {
        const int error = failure.code().value();
        if (error == ENOENT || error == ENOTDIR)
            return std::nullopt;
        {
            const std::scoped_lock lock(unreadableMutex);
            unreadable.insert(std::filesystem::absolute(file));
        }
        if (dynamic_cast<const UnreadableFile*>(&failure))
            throw;
        throw UnreadableFile(file, error);
    }
}

bool Files::CanHold(const std::filesystem::path& file) {
    if (WasUnreadable(file))
        return false;
    try {
        const Place place = Locate(file);
        const std::optional<struct stat> status = StatusAt(place);
        if (status && S_ISDIR(status->st_mode))
            return false;
        const Place temporary = place.Sibling(TemporaryName(place));
        const std::optional<struct stat> temporaryStatus = StatusAt(temporary);
        if (temporaryStatus && S_ISDIR(temporaryStatus->st_mode) &&
            RemoveAt(temporary.folder, temporary.name.c_str(), AT_REMOVEDIR) != 0)
            return !NeverFits(errno);
        return true;
    } catch (const std::system_error& failure) {
        return !NeverFits(failure.code().value());
    }
}

void Files::Replace(const std::filesystem::path& file, std::string_view contents) {
    const Written written = WriteTemporary(file, contents);
    try {
        RenameOver(written);
    } catch (...) {
        Discard({written});
        throw;
    }
}

std::vector<std::filesystem::path> Files::ReplaceAll(const std::map<std::filesystem::path, std::string_view>& files,
                                                     const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> leftOut;
    std::map<std::filesystem::path, std::string_view> kept;
    for (const auto& [file, contents] : files) {
        const std::filesystem::path name = file.lexically_relative(folder);
        if (!IsInside(name) || name == JournalName)
            throw std::invalid_argument(file.string() + " does not lie in " + folder.string());
        if (!CanHold(file)) {
            Diagnostics::Error("Files", file.string() + " is left out of a change: " +
                                            (WasUnreadable(file) ? "it could not be read, so it is not written over"
                                                                 : "its place cannot take a file"));
            leftOut.push_back(file);
        } else {
            kept.emplace(file, contents);
        }
    }
    if (kept.size() <= 1) {
        for (const auto& [file, contents] : kept)
            Replace(file, contents);
        return leftOut;
    }
    // What a change that the disk cut short left journaled comes first, so that it cannot land over this one.
    FinishJournal(folder);

    const std::filesystem::path journal = folder / JournalName;
    std::vector<JournalEntry> entries;
    std::set<std::filesystem::path> folders{folder};
    for (const auto& [file, contents] : kept) {
        entries.push_back({file.lexically_relative(folder), Checksum(contents), contents.size()});
        folders.insert(file.parent_path());
    }

    std::vector<Written> written;
    try {
        for (const auto& [file, contents] : kept)
            written.push_back(WriteTemporary(file, contents));
        // The journal vouches for the temporary files, so their names must be on the disk before it is.
        SyncFolders(folders);
        Replace(journal, EncodeJournal(entries));
        SyncFolder(folder);
    } catch (...) {
        Discard(written);
        throw;
    }

    // From here the change is decided: what is not renamed now is at the next start.
    try {
        for (const Written& each : written)
            RenameOver(each);
        SyncFolders(folders);
        const Place journalPlace = Locate(journal);
        if (RemoveAt(journalPlace.folder, journalPlace.name.c_str()) != 0)
            ThrowFailure(journal, "remove");
        // A journal that outlived a power cut would vouch for whatever lay later under its names.
        SyncFolder(folder);
    } catch (const std::system_error& failure) {
        throw DecidedChange(failure.code(), std::string(failure.what()) + "; the change lands at the next start");
    } catch (const std::exception& failure) {
        throw DecidedChange(std::make_error_code(std::errc::io_error),
                            std::string(failure.what()) + "; the change lands at the next start");
    }
    return leftOut;
}

void Files::FinishChange(const std::filesystem::path& folder) {
    FinishJournal(folder);
    RemoveLeftovers(OpenFolder(folder)->Get(), 0);
}

void Files::AppendLine(const std::filesystem::path& file, std::string_view line) {
    const OpenFile output(Locate(file), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    const struct stat status = output.Status();
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error(file.string() + " is not a file");
    // Through a second name, a line would land wherever that name lies.
    if (status.st_nlink > 1)
        throw std::runtime_error(file.string() + " has another link, and nothing is appended to it");
    // A log may be the only record of what it tells, as the store's charges are: a line is on the disk, or, when the
    // disk refused any of it, taken back, so that no half line stays and no line tells of what was refused.
    try {
        output.Write(std::string(line) + '\n');
        if (waitsForDisk)
            output.WaitForDisk();
    } catch (...) {
        output.CutBackTo(status.st_size);
        throw;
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
    if (MakeFolderAt(place.folder, place.name.c_str()) == 0)
        return;
    if (errno != EEXIST)
        ThrowFailure(folder, "create");
    const std::optional<struct stat> status = StatusAt(place);
    if (status && S_ISLNK(status->st_mode))
        ThrowFailure(folder, "use", ELOOP);
    if (status && !S_ISDIR(status->st_mode))
        ThrowFailure(folder, "use", ENOTDIR);
}

void Files::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const Place source = Locate(from);
    const Place target = Locate(to);
    if (RenameAt(source.folder, source.name.c_str(), target.folder, target.name.c_str()) != 0 && errno != ENOENT)
        ThrowFailure(from, "rename");
}

void Files::Remove(const std::filesystem::path& file) {
    try {
        const Place place = Locate(file);
        if (RemoveAt(place.folder, place.name.c_str()) != 0 && errno != ENOENT)
            ThrowFailure(file, "remove");
    } catch (const std::system_error& failure) {
        if (failure.code().value() != ENOENT)
            throw;
    }
}

int Files::OpenToLock(const std::filesystem::path& file) {
    const Place place = Locate(file);
    const int descriptor =
        CreateAt(place.folder, place.name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, file);
    if (descriptor < 0)
        ThrowFailure(file, "open");
    return descriptor;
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
