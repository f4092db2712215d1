#include "platform/files/Journal.h"
#include "platform/files/Confinement.h"
#include "platform/files/Disk.h"
#include "platform/files/Files.h"
#include "platform/files/Leftovers.h"
#include "platform/files/OpenFile.h"
#include "platform/files/Replacement.h"

#include "engine/core/Diagnostics.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>

namespace com::Ostavel {
namespace {

using namespace FileLayer;

/// One change of several files at a time in the process, and no recovery while one is under way, which would take
/// its journal for one that an interruption left.
std::mutex changeMutex;

// The journal is text: a line for each file, "<checksum> <size> <name>" with the name relative to the journal's
// folder, then "end <count> <checksum of the lines before>". A journal that does not end so was torn and is ignored.
// A file's checksum lets the recovery tell its own temporary file from any other.

/// `hash` is that of the bytes before, so that a file can be checked a piece at a time.
std::uint64_t Checksum(std::string_view bytes, std::uint64_t hash = 14695981039346656037u) {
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

/// Why a journal cannot hold the name, relative to its folder, or nothing when it can: only a save can be in a
/// change of several files, so that no entry ever lands on the lock, the journal or a file that the game does not
/// write whole.
const char* WhyNotJournaled(std::string_view name) {
    if (!Files::IsPlainName(name))
        return "is no plain name inside its folder";
    const std::string_view file = name.substr(name.rfind('/') + 1);
    if (file.size() <= Files::SaveExtension.size() || !file.ends_with(Files::SaveExtension))
        return "is no save";
    return nullptr;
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
    std::vector<std::string> leftOut;
    std::size_t lines = 0;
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
        ++lines;
        const std::string_view name = line.substr(sizeEnd + 1);
        // No change writes such an entry, and it can never land: it is left out as one that cannot.
        if (const char* why = WhyNotJournaled(name)) {
            leftOut.push_back("left out of an earlier change: \"" + Readable(name) + "\", which " + why);
            continue;
        }
        entry.name = std::string(name);
        entries.push_back(std::move(entry));
    }
    std::size_t count = 0;
    if (!ParseNumber(end.substr(4, end.size() - 4 - expectedEnd.size()), count, 10) || count != lines) {
        rejection = "its count of entries is wrong";
        return {};
    }
    for (const std::string& each : leftOut)
        Diagnostics::Error("Files", each);
    return entries;
}

/// The size and checksum of what a file holds, both counted as it is read a piece at a time: what a whole journal
/// vouches for is finished whatever its size, and never held in memory whole. No size that the disk tells counts,
/// since one that lies would take a landed file for one that is not. A file found longer than `most` is not read on.
struct Counted {
    std::size_t size = 0;
    std::uint64_t checksum = Checksum({});
};

Counted CountOf(const Place& file, std::size_t most) {
    return Retrying([&] {
        const OpenFile input(file, O_RDONLY);
        std::string piece(64 << 10, '\0');
        Counted counted;
        while (const std::size_t count = input.ReadPiece(piece.data(), piece.size())) {
            counted.size += count;
            counted.checksum = Checksum(std::string_view(piece).substr(0, count), counted.checksum);
            if (counted.size > most)
                break;
        }
        return counted;
    });
}

/// Whether a regular file lies there holding the bytes that the entry gives.
bool Holds(const Place& place, const JournalEntry& entry) {
    const std::optional<struct stat> status = StatusAt(place);
    if (!status || !S_ISREG(status->st_mode))
        return false;
    const Counted counted = CountOf(place, entry.size);
    return counted.size == entry.size && counted.checksum == entry.checksum;
}

// What recovery finds of one entry of a decided change. Its temporary file, whole, is still to be renamed; gone, the
// file itself tells whether it was: it then holds what the entry vouches for. Anything else (a temporary file that is
// damaged, missing, or whose place is blocked) can never be finished as the change was decided. A temporary file
// that is missing beside a file that does not hold what the entry vouches for tells nothing of whether the change has
// begun to land: it is not undone.

enum class EntryState { ToRename, Landed, Unfinishable };

struct Finding {
    EntryState state = EntryState::Unfinishable;
    Place file;
    Place temporary;
    /// What is in the way of an unfinishable entry, and whether it can be cleared.
    std::string obstacle;
    bool clears = false;
    /// Whether nothing of the change may have landed at this entry, so that the change can be undone when no other
    /// entry has landed either.
    bool undoes = true;
};

Finding Inspect(const std::filesystem::path& folder, const JournalEntry& entry) {
    const std::filesystem::path path = folder / entry.name;
    Finding finding;
    try {
        finding.file = Locate(path);
        finding.temporary = finding.file.Sibling(TemporaryName(finding.file));
        const std::optional<struct stat> placed = StatusAt(finding.file);
        if (Holds(finding.temporary, entry)) {
            if (!placed || !S_ISDIR(placed->st_mode)) {
                finding.state = EntryState::ToRename;
                return finding;
            }
            finding.obstacle =
                Readable(finding.file.path.native()) + " is a folder, where a change that has begun must put a file";
            finding.clears = true;
            return finding;
        }
        if (Holds(finding.file, entry)) {
            finding.state = EntryState::Landed;
            return finding;
        }
        const bool left = StatusAt(finding.temporary).has_value();
        finding.obstacle = Readable(finding.temporary.path.native()) +
                           (left ? " is damaged: it is not what the journal of a change that has begun vouches for"
                                 : " is missing, which a change that has begun must put in place, and " +
                                       Readable(finding.file.path.native()) +
                                       " does not hold what it vouches for: whether the change has begun to land "
                                       "cannot be told");
        // A change that recovery undoes loses its journal before its temporary files, so no undoing leaves one
        // missing: whether this entry landed and its file was changed after, or its temporary file went, is unknown.
        finding.undoes = left;
    } catch (const std::system_error& failure) {
        // The way to the file, or its name, can never take one; a missing folder took its temporary file with it.
        const int error = failure.code().value();
        if (error != ENOENT && !NeverFits(error))
            throw;
        finding.obstacle = error == ENOENT ? "the folder " + Readable(path.parent_path().native()) +
                                                 ", where a change that has begun must put a file, is missing"
                                           : std::string(failure.what());
        finding.clears = error != ENOENT;
    }
    return finding;
}

/// Finishes the change that a whole journal vouches for, so that it lands whole or not at all. When an entry of it
/// can never be finished and nothing of it has landed yet, the change is undone: its temporary files and the journal
/// go. When part of it has landed, the start stops, naming the file and what is in the way, and leaves the journal
/// and every temporary file for a later start, which finishes the change once the way is clear. A failure of the disk
/// throws and leaves them too.
void FinishJournal(const std::filesystem::path& folder) {
    const Place journal = Locate(folder / Files::JournalName);
    const std::optional<struct stat> status = StatusAt(journal);
    if (!status)
        return;
    // Anything else in its place would fail every change of several files; what it is, and whether it vouches for a
    // change, is for the player to see, so it stops the start, as a link at a folder of the game does.
    if (!S_ISREG(status->st_mode)) {
        const bool isFolder = S_ISDIR(status->st_mode);
        const bool isLink = S_ISLNK(status->st_mode);
        throw std::system_error(isFolder ? EISDIR
                                : isLink ? ELOOP
                                         : EINVAL,
                                std::generic_category(),
                                journal.path.string() +
                                    (isFolder ? " is a folder"
                                     : isLink ? " is a link, and the game follows none in its folder"
                                              : " is not a file") +
                                    ", where the journal of the game's changes goes; move it away");
    }
    std::string rejection;
    // Read to its end, whatever size the disk tells, within the limit that its writer keeps to as well. One that
    // cannot be read, or holds more, may vouch for a change: the start stops, and every temporary file stays.
    std::vector<JournalEntry> entries;
    try {
        entries = DecodeJournal(
            Retrying([&] { return OpenFile(journal, O_RDONLY).Read(Files::LimitOf(journal.path)); }), rejection);
    } catch (const UnreadableFile& failure) {
        if (failure.code().value() != EFBIG)
            throw;
        throw std::runtime_error(journal.path.string() +
                                 " is larger than the game ever writes its journal of changes, so the change that it "
                                 "may vouch for cannot be told; move it away to start with the files as they are");
    }
    if (!rejection.empty())
        Diagnostics::Error("Files", journal.path.string() + " is ignored, and its change undone: " + rejection);

    std::vector<Finding> findings;
    for (const JournalEntry& entry : entries)
        findings.push_back(Inspect(folder, entry));
    const auto blocked = std::ranges::find(findings, EntryState::Unfinishable, &Finding::state);
    const bool begun =
        std::ranges::any_of(findings, [](const Finding& each) { return each.state == EntryState::Landed; });
    std::set<std::filesystem::path> folders{folder};
    const auto untold = std::ranges::find_if(
        findings, [](const Finding& each) { return each.state == EntryState::Unfinishable && !each.undoes; });
    if (untold != findings.end()) {
        throw std::runtime_error(untold->obstacle +
                                 ", so the game stops rather than start with part of it; put back "
                                 "the data folder as it was, or move " +
                                 journal.path.string() + " away to start with the files as they are");
    }
    if (blocked != findings.end() && begun) {
        throw std::runtime_error(blocked->obstacle + ", and the rest of that change has landed, so the game stops " +
                                 (blocked->clears
                                      ? "until the way is clear: move it away, and the next start "
                                        "finishes the change"
                                      : "rather than start with part of it; put back the data folder "
                                        "as it was, or move " +
                                            journal.path.string() + " away to start with the files as they are"));
    }
    if (blocked != findings.end()) {
        Diagnostics::Error("Files", journal.path.string() +
                                        " is undone, since its change cannot be finished: " + blocked->obstacle);
        // The journal goes first: what it vouched for is then a leftover, which the next start removes if this one
        // is cut short, rather than a temporary file missing from a journal that still stands.
        if (RemoveAt(journal.folder, journal.name.c_str()) != 0)
            ThrowFailure(journal.path, "remove");
        SyncFolder(folder);
        for (const Finding& each : findings) {
            // One whose folder or name could not be reached has no temporary file to remove.
            std::optional<struct stat> left;
            try {
                if (!each.temporary.name.empty())
                    left = StatusAt(each.temporary);
            } catch (const std::system_error& failure) {
                if (failure.code().value() != ENOENT && !NeverFits(failure.code().value()))
                    throw;
            }
            if (!left || !S_ISREG(left->st_mode))
                continue;
            if (RemoveAt(each.temporary.folder, each.temporary.name.c_str()) != 0)
                ThrowFailure(each.temporary.path, "remove");
            folders.insert(each.temporary.path.parent_path());
        }
        SyncFolders(folders);
        return;
    }
    for (const Finding& each : findings) {
        if (each.state != EntryState::ToRename)
            continue;
        if (RenameAt(each.temporary.folder, each.temporary.name.c_str(), each.file.folder, each.file.name.c_str()) != 0)
            ThrowFailure(each.file.path, "replace");
        folders.insert(each.file.path.parent_path());
    }
    SyncFolders(folders);
    if (RemoveAt(journal.folder, journal.name.c_str()) != 0)
        ThrowFailure(journal.path, "remove");
    SyncFolder(folder);
}

}

void Files::ReplaceAll(const std::map<std::filesystem::path, std::string_view>& files,
                       const std::filesystem::path& folder) {
    for (const auto& [file, contents] : files) {
        const std::filesystem::path name = file.lexically_relative(folder);
        if (const char* why = WhyNotJournaled(name.native()))
            throw std::invalid_argument(file.string() + " cannot be in a change in " + folder.string() + ": it " + why);
        // Left out, it would keep its old contents beside the new ones of the rest: the change waits whole.
        if (!CanHold(file))
            throw std::system_error(WasUnreadable(file) ? EIO : EEXIST, std::generic_category(),
                                    file.string() +
                                        (WasUnreadable(file) ? " could not be read, so it is not written over"
                                                             : " lies where its place cannot take a file") +
                                        ", and nothing of its change is written");
    }
    const std::scoped_lock lock(changeMutex);
    // What a change that the disk cut short left journaled comes first, so that it cannot land over this one, nor
    // this one clear what it vouches for.
    FinishJournal(folder);
    if (files.size() <= 1) {
        for (const auto& [file, contents] : files) {
            ReplaceFile(file, contents);
            SyncChangedFolder(file.parent_path());
        }
        return;
    }

    const std::filesystem::path journal = folder / JournalName;
    std::vector<JournalEntry> entries;
    std::set<std::filesystem::path> folders{folder};
    for (const auto& [file, contents] : files) {
        entries.push_back({file.lexically_relative(folder), Checksum(contents), contents.size()});
        folders.insert(file.parent_path());
    }

    std::vector<Written> written;
    try {
        for (const auto& [file, contents] : files)
            written.push_back(WriteTemporary(file, contents));
        // The journal vouches for the temporary files, so their names must be on the disk before it is.
        SyncFolders(folders);
        ReplaceFile(journal, EncodeJournal(entries));
    } catch (...) {
        Discard(written);
        throw;
    }

    // From here the change is decided: what is not renamed now is at the next start. Even while the journal's name
    // is not synced, the temporary files that it vouches for stay.
    try {
        SyncFolder(folder);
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
}

namespace FileLayer {

void FinishDecidedChange(const std::filesystem::path& file) {
    const std::filesystem::path folder = ConfinedFolder();
    if (folder.empty())
        return;
    const std::filesystem::path name = std::filesystem::absolute(file).lexically_normal().lexically_relative(folder);
    if (name.empty() || !IsInside(name))
        return;
    const std::optional<struct stat> status = StatusAt(Locate(folder / Files::JournalName));
    // Anything but a file there is for the start to refuse, or for the next change to fail on; a write of one file
    // does not need it.
    if (!status || !S_ISREG(status->st_mode))
        return;
    const std::scoped_lock lock(changeMutex);
    FinishJournal(folder);
}

}

void Files::FinishChange(const std::filesystem::path& folder) {
    const std::scoped_lock lock(changeMutex);
    FinishJournal(folder);
    RemoveLeftovers(folder);
}

}
