#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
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
std::array<std::optional<Fault>, 4> faults;
std::array<int, 4> operationCounts{};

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

int Create(const char* path, int flags) {
    return Refused(FileOperation::Write) ? -1 : open(path, flags, 0644);
}

ssize_t WriteSome(int descriptor, const char* bytes, std::size_t size) {
    return Refused(FileOperation::Write) ? -1 : write(descriptor, bytes, size);
}

int Sync(int descriptor) {
    return Refused(FileOperation::Sync) ? -1 : fdatasync(descriptor);
}

int RenameFile(const char* from, const char* to) {
    return Refused(FileOperation::Rename) ? -1 : rename(from, to);
}

int RemoveFile(const char* path) {
    return Refused(FileOperation::Remove) ? -1 : unlink(path);
}

class OpenFile {
public:
    // Without O_NONBLOCK, opening a pipe that sits where a file should be would hang.
    OpenFile(const std::filesystem::path& path, int flags)
        : _path(path), _descriptor((flags & O_CREAT) ? Create(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK)
                                                     : open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK)) {
        Check(_descriptor, "open");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    Bytes Read(std::size_t maxSize) const {
        struct stat status {};
        Check(fstat(_descriptor, &status), "read");
        if (!S_ISREG(status.st_mode))
            throw std::runtime_error(_path.string() + " is not a file");
        if (static_cast<std::size_t>(status.st_size) > maxSize)
            throw std::runtime_error(_path.string() + " is too large");

        Bytes contents(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t filled = 0;
        while (filled < contents.size()) {
            const ssize_t count = TEMP_FAILURE_RETRY(read(_descriptor, &contents[filled], contents.size() - filled));
            if (Check(count, "read") == 0)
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

    struct stat Status() const {
        struct stat status {};
        Check(fstat(_descriptor, &status), "write");
        return status;
    }

private:
    std::size_t Check(ssize_t result, const char* verb) const {
        if (result < 0)
            throw std::system_error(errno, std::generic_category(),
                                    std::string("cannot ") + verb + " " + _path.string());
        return static_cast<std::size_t>(result);
    }

    std::filesystem::path _path;
    int _descriptor;
};

[[noreturn]] void ThrowFailure(const std::filesystem::path& path, const char* verb) {
    throw std::system_error(errno, std::generic_category(), std::string("cannot ") + verb + " " + path.string());
}

std::filesystem::path Temporary(const std::filesystem::path& file) {
    return file.string() + ".tmp";
}

std::optional<struct stat> StatusOfLink(const std::filesystem::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0)
        return status;
    if (errno != ENOENT)
        ThrowFailure(path, "inspect");
    return std::nullopt;
}

/// Removes whatever lies where a temporary file must go. A link goes, never what it points to; so does a pipe. A
/// folder is refused: what it holds is not ours to throw away.
void ClearTheWay(const std::filesystem::path& temporary) {
    const std::optional<struct stat> status = StatusOfLink(temporary);
    if (!status)
        return;
    if (S_ISDIR(status->st_mode))
        throw std::runtime_error(temporary.string() + " is a folder");
    if (RemoveFile(temporary.c_str()) != 0)
        ThrowFailure(temporary, "clear");
}

/// A temporary file that this process created and wrote, known by its inode so that nothing put in its place is
/// ever renamed over a file.
struct Written {
    std::filesystem::path file;
    dev_t device;
    ino_t inode;
};

Written WriteTemporary(const std::filesystem::path& file, std::string_view contents) {
    const std::filesystem::path temporary = Temporary(file);
    ClearTheWay(temporary);
    const OpenFile output(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    try {
        output.Write(contents);
        if (waitsForDisk)
            output.WaitForDisk();
        const struct stat status = output.Status();
        return {file, status.st_dev, status.st_ino};
    } catch (...) {
        RemoveFile(temporary.c_str());
        throw;
    }
}

void RenameOver(const Written& written) {
    const std::filesystem::path temporary = Temporary(written.file);
    const std::optional<struct stat> status = StatusOfLink(temporary);
    if (!status || !S_ISREG(status->st_mode) || status->st_dev != written.device || status->st_ino != written.inode)
        throw std::runtime_error(temporary.string() + " was replaced while it was written");
    if (RenameFile(temporary.c_str(), written.file.c_str()) != 0)
        ThrowFailure(written.file, "replace");
}

void Discard(const std::vector<Written>& written) {
    for (const Written& each : written)
        RemoveFile(Temporary(each.file).c_str());
}

/// Makes the names in a folder, new, renamed or removed, survive a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    if (!waitsForDisk)
        return;
    const OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
    directory.WaitForDisk();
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

bool IsInside(const std::filesystem::path& name) {
    const std::string text = name.string();
    return name.is_relative() && name.has_filename() && name == name.lexically_normal() && *name.begin() != ".." &&
           name != "." && text.find('\n') == std::string::npos;
}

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

std::optional<std::vector<JournalEntry>> DecodeJournal(std::string_view journal) {
    if (!journal.ends_with('\n'))
        return std::nullopt;
    const std::size_t lastLine = journal.rfind('\n', journal.size() - 2) + 1;
    const std::string_view body = journal.substr(0, lastLine);
    const std::string_view end = journal.substr(lastLine, journal.size() - 1 - lastLine);
    const std::string expectedEnd = " " + Hex(Checksum(body));
    if (!end.starts_with("end ") || !end.ends_with(expectedEnd))
        return std::nullopt;

    std::vector<JournalEntry> entries;
    for (std::string_view rest = body; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(line.size() + 1);
        const std::size_t sizeEnd = line.find(' ', 17);
        JournalEntry entry{};
        if (line.size() < 19 || line[16] != ' ' || sizeEnd == std::string_view::npos ||
            !ParseNumber(line.substr(0, 16), entry.checksum, 16) ||
            !ParseNumber(line.substr(17, sizeEnd - 17), entry.size, 10))
            return std::nullopt;
        entry.name = std::string(line.substr(sizeEnd + 1));
        if (!IsInside(entry.name))
            return std::nullopt;
        entries.push_back(std::move(entry));
    }
    std::size_t count = 0;
    if (!ParseNumber(end.substr(4, end.size() - 4 - expectedEnd.size()), count, 10) || count != entries.size())
        return std::nullopt;
    return entries;
}

/// Renames every temporary file that the journal names and that is still there and whole, then drops the journal.
void FinishJournal(const std::filesystem::path& folder) {
    const std::filesystem::path journal = folder / Files::JournalName;
    const std::optional<struct stat> status = StatusOfLink(journal);
    // A folder in its place stops no start; a change made later fails on it and changes nothing.
    if (!status || S_ISDIR(status->st_mode))
        return;
    std::optional<std::vector<JournalEntry>> entries;
    // What is larger than any file was never written here.
    if (S_ISREG(status->st_mode) && static_cast<std::size_t>(status->st_size) <= Files::MaxSize)
        entries = DecodeJournal(Files::Read(journal));

    std::set<std::filesystem::path> folders{folder};
    for (const JournalEntry& entry : entries.value_or(std::vector<JournalEntry>())) {
        const std::filesystem::path file = folder / entry.name;
        const std::filesystem::path temporary = Temporary(file);
        const std::optional<struct stat> left = StatusOfLink(temporary);
        // Gone: renamed before the interruption.
        if (!left || !S_ISREG(left->st_mode) || static_cast<std::size_t>(left->st_size) != entry.size)
            continue;
        if (Checksum(Files::Read(temporary, entry.size)) != entry.checksum)
            continue;
        if (RenameFile(temporary.c_str(), file.c_str()) != 0)
            ThrowFailure(file, "replace");
        folders.insert(file.parent_path());
    }
    SyncFolders(folders);
    if (RemoveFile(journal.c_str()) != 0)
        ThrowFailure(journal, "remove");
    SyncFolder(folder);
}

}

bool Files::Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

Bytes Files::Read(const std::filesystem::path& file, std::size_t maxSize) {
    return OpenFile(file, O_RDONLY).Read(maxSize);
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

void Files::ReplaceAll(const std::map<std::filesystem::path, std::string_view>& files,
                       const std::filesystem::path& folder) {
    if (files.size() <= 1) {
        for (const auto& [file, contents] : files)
            Replace(file, contents);
        return;
    }
    // What a change that the disk cut short left journaled comes first, so that it cannot land over this one.
    FinishJournal(folder);

    const std::filesystem::path journal = folder / JournalName;
    std::vector<JournalEntry> entries;
    std::set<std::filesystem::path> folders{folder};
    for (const auto& [file, contents] : files) {
        const std::filesystem::path name = file.lexically_relative(folder);
        if (!IsInside(name) || name == JournalName)
            throw std::invalid_argument(file.string() + " does not lie in " + folder.string());
        entries.push_back({name, Checksum(contents), contents.size()});
        folders.insert(file.parent_path());
    }

    std::vector<Written> written;
    try {
        for (const auto& [file, contents] : files)
            written.push_back(WriteTemporary(file, contents));
        // The journal vouches for the temporary files, so their names must be on the disk before it is.
        SyncFolders(folders);
        Replace(journal, EncodeJournal(entries));
        SyncFolder(folder);
    } catch (...) {
        Discard(written);
        RemoveFile(Temporary(journal).c_str());
        throw;
    }

    // From here the change is decided: what is not renamed now is at the next start.
    for (const Written& each : written)
        RenameOver(each);
    SyncFolders(folders);
    if (RemoveFile(journal.c_str()) != 0)
        ThrowFailure(journal, "remove");
    // A journal that outlived a power cut would vouch for whatever lay later under its names.
    SyncFolder(folder);
}

void Files::FinishChange(const std::filesystem::path& folder) {
    FinishJournal(folder);
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        const std::filesystem::file_status status = entry->symlink_status(error);
        if (!error && status.type() != std::filesystem::file_type::directory &&
            entry->path().filename().string().ends_with(".tmp"))
            RemoveFile(entry->path().c_str());
    }
}

void Files::AppendLine(const std::filesystem::path& file, std::string_view line) {
    const OpenFile output(file, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    if (!S_ISREG(output.Status().st_mode))
        throw std::runtime_error(file.string() + " is not a file");
    output.Write(std::string(line) + '\n');
}

void Files::SetDurable(bool durable) {
    waitsForDisk = durable;
}

void Files::FailOperation(FileOperation operation, int nth, int error, bool once) {
    const std::scoped_lock lock(faultsMutex);
    const auto kind = static_cast<std::size_t>(operation);
    faults[kind] = Fault{operationCounts[kind] + nth, error, once};
}

void Files::ClearFaults() {
    const std::scoped_lock lock(faultsMutex);
    faults.fill(std::nullopt);
}

int Files::OperationCount(FileOperation operation) {
    const std::scoped_lock lock(faultsMutex);
    return operationCounts[static_cast<std::size_t>(operation)];
}

}
