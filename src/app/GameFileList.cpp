/*
 * Makes, stores and verifies a text list of a folder's files with their sizes and checksums. Write
 * builds the list through Make and replaces the stored one only when the text differs;
 * FirstNotWhole walks a stored list and stops at the first entry that fails. Both sides take their
 * sums from FileChecksum, so a change to the hash or to the line format makes lists written
 * earlier disagree with the files.
 */
#include "app/GameFileList.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace com::Ostavel::Mirefold::GameFileList {
namespace {

// The five primes of XXH64, which Checksum computes with a seed of 0. Stored lists depend on their
// exact values.
constexpr std::uint64_t prime1 = 0x9E3779B185EBCA87;
constexpr std::uint64_t prime2 = 0xC2B2AE3D27D4EB4F;
constexpr std::uint64_t prime3 = 0x165667B19E3779F9;
constexpr std::uint64_t prime4 = 0x85EBCA77C2B2AE63;
constexpr std::uint64_t prime5 = 0x27D4EB2F165667C5;

/// Little-endian, so that a list written on one machine holds on any other.
template <class Word>
Word Load(const char* bytes) {
    Word word;
    // Copied rather than read through a cast pointer, because `bytes` may have any alignment.
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        // Takes the lowest byte first and pushes it up. The bytes 01 02 03 04 load as 0x01020304
        // on a big-endian machine and leave here as 0x04030201, which is what a little-endian one
        // loads.
        Word swapped = 0;
        for (size_t i = 0; i < sizeof word; ++i)
            swapped = (swapped << 8) | ((word >> (8 * i)) & 0xff);
        word = swapped;
    }
    return word;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane + word * prime2, 31) * prime1;
}

std::uint64_t Merge(std::uint64_t sum, std::uint64_t lane) {
    return (sum ^ Round(0, lane)) * prime1 + prime4;
}

/// Reads a whole file into `buffer`, which is kept from file to file.
void ReadInto(const std::filesystem::path& file, std::vector<char>& buffer) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), file.string());
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        // Kept before close, which may set errno itself.
        const int error = errno;
        close(descriptor);
        throw std::system_error(error, std::generic_category(), file.string());
    }
    // The reported size is only a first guess, as the file may change meanwhile; the loop goes on
    // until read returns 0.
    buffer.resize(static_cast<size_t>(std::max<off_t>(status.st_size, 0)));
    size_t done = 0;
    // An interrupted read is tried again, a few times in all, as the file layer tries its reads: one that is
    // interrupted every time fails rather than never end.
    constexpr int tries = 4;
    for (int interrupted = 0;;) {
        // A full buffer would make read ask for 0 bytes and return 0, which looks like the end of
        // the file, so it grows first. A file of 10000 bytes fills its buffer, which grows to
        // 20000 before the read that finds the end; an empty file starts with 4096.
        if (done == buffer.size())
            buffer.resize(std::max<size_t>(2 * buffer.size(), 4096));
        const ssize_t got = read(descriptor, buffer.data() + done, buffer.size() - done);
        // The count is for the whole file and is not reset by a read that succeeds: three
        // interruptions are retried, and the fourth is thrown as an error.
        if (got < 0 && errno == EINTR && ++interrupted < tries)
            continue;
        if (got < 0) {
            const int error = errno;
            close(descriptor);
            throw std::system_error(error, std::generic_category(), file.string());
        }
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    close(descriptor);
    // Cuts off the spare room, which the checksum would otherwise take in.
    buffer.resize(done);
}

// to_chars writes neither leading zeros nor a terminator: the zeroed array ends the text, and the
// padding brings it to the 16 digits that FirstNotWhole insists on. 0xab becomes fourteen zeros
// and "ab".
std::string Hex(std::uint64_t value) {
    char digits[17] = {};
    std::to_chars(digits, digits + 16, value, 16);
    std::string text(digits);
    return std::string(16 - text.size(), '0') + text;
}

bool IsHidden(const std::filesystem::path& relative) {
    return std::ranges::any_of(relative, [](const std::filesystem::path& part) {
        const std::string name = part.string();
        return !name.empty() && name[0] == '.';
    });
}

}

// Blocks of 32 bytes go through the four lanes, and what remains is taken in words of 8, then 4,
// then single bytes. An input of 47 bytes is one block, one word of 8, one of 4 and three single
// bytes; one below 32 bytes skips the lanes and starts from prime5.
std::uint64_t Checksum(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    std::uint64_t sum;
    if (bytes.size() >= 32) {
        std::uint64_t lanes[4] = {prime1 + prime2, prime2, 0, 0 - prime1};
        for (; end - at >= 32; at += 32) {
            for (int lane = 0; lane < 4; ++lane)
                lanes[lane] = Round(lanes[lane], Load<std::uint64_t>(at + 8 * lane));
        }
        sum = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18);
        for (const std::uint64_t lane : lanes)
            sum = Merge(sum, lane);
    } else {
        sum = prime5;
    }
    sum += bytes.size();
    for (; end - at >= 8; at += 8)
        sum = std::rotl(sum ^ Round(0, Load<std::uint64_t>(at)), 27) * prime1 + prime4;
    if (end - at >= 4) {
        sum = std::rotl(sum ^ (Load<std::uint32_t>(at) * prime1), 23) * prime2 + prime3;
        at += 4;
    }
    for (; at < end; ++at)
        sum = std::rotl(sum ^ (static_cast<unsigned char>(*at) * prime5), 11) * prime1;
    sum ^= sum >> 33;
    sum *= prime2;
    sum ^= sum >> 29;
    sum *= prime3;
    sum ^= sum >> 32;
    return sum;
}

std::uint64_t FileChecksum(const std::filesystem::path& file) {
    // One buffer per thread, so that calls on different threads do not overwrite each other and a
    // run over many files seldom allocates.
    static thread_local std::vector<char> buffer;
    ReadInto(file, buffer);
    return Checksum(std::string_view(buffer.data(), buffer.size()));
}

std::string Make(const std::filesystem::path& folder) {
    using std::filesystem::directory_options;
    std::vector<std::string> files;
    for (auto entry =
             std::filesystem::recursive_directory_iterator(folder, directory_options::follow_directory_symlink);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        const std::filesystem::path relative = entry->path().lexically_relative(folder);
        const std::string name = relative.string();
        // The names are compared with the whole relative path, so they match at the top of the
        // folder only: "fixtures" is left out, but "content/fixtures" would be listed.
        if (IsHidden(relative) || name == "fixtures" || name == Name || name == "content.cache") {
            // Without this the iterator would still go down into the folder, and "fixtures/a" no
            // longer equals "fixtures", so its files would be listed.
            if (entry->is_directory())
                entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_directory())
            files.push_back(name);
    }
    // Directory order is unspecified; sorted, the same files give the same text, which Write
    // relies on when it compares.
    std::ranges::sort(files);

    std::string list;
    for (const std::string& file : files) {
        // Only the first part of the path is tested for a link. With content/ linked, "content/a"
        // is listed with dashes, while a link deeper down is followed and its target summed.
        const std::filesystem::path top = *std::filesystem::path(file).begin();
        if (std::filesystem::is_symlink(folder / top))
            list += "- - " + file + "\n";
        else
            list += std::to_string(std::filesystem::file_size(folder / file)) + " " + Hex(FileChecksum(folder / file)) +
                    " " + file + "\n";
    }
    return list;
}

void Write(const std::filesystem::path& folder) {
    const std::string list = Make(folder);
    std::ifstream written(folder / Name, std::ios::binary);
    if (written && (std::ostringstream() << written.rdbuf()).str() == list)
        return;
    written.close();
    std::ofstream(folder / Name, std::ios::binary | std::ios::trunc) << list;
}

Fault FirstNotWhole(const std::filesystem::path& folder) {
    std::ifstream list(folder / Name);
    if (!list)
        return {std::string(Name) + " is missing"};
    const Fault damagedList{std::string(Name) + " is damaged", true};
    for (std::string line; std::getline(list, line);) {
        // Only the first two spaces separate fields, so a path may hold spaces itself. A line with
        // fewer than two, or with nothing after the second, makes the list damaged.
        const size_t first = line.find(' ');
        const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second == std::string::npos || second + 1 == line.size())
            return damagedList;
        const std::string_view size = std::string_view(line).substr(0, first);
        const std::string_view checksum = std::string_view(line).substr(first + 1, second - first - 1);
        const std::string file = line.substr(second + 1);
        const std::filesystem::path path = folder / file;
        struct stat status {};
        // stat follows links, so a link to a regular file counts as present. A file that exists
        // but may not be read is reported as missing too.
        if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || access(path.c_str(), R_OK) != 0)
            return {file + " is missing"};
        if (size == "-" && checksum == "-")
            continue;
        std::uintmax_t listedSize = 0;
        std::uint64_t listedSum = 0;
        // from_chars stops at the first character that does not fit, so the end is compared as
        // well: "12x" would otherwise pass as 12.
        if (const auto [end, failed] = std::from_chars(size.data(), size.data() + size.size(), listedSize);
            failed != std::errc() || end != size.data() + size.size())
            return damagedList;
        if (const auto [end, failed] =
                std::from_chars(checksum.data(), checksum.data() + checksum.size(), listedSum, 16);
            checksum.size() != 16 || failed != std::errc() || end != checksum.data() + checksum.size())
            return damagedList;
        // Compared before the checksum, so that a file of the wrong length is found without
        // reading it.
        if (static_cast<std::uintmax_t>(status.st_size) != listedSize)
            return {file + " is not of the size it was installed with", true};
        try {
            if (FileChecksum(path) != listedSum)
                return {file + " is not as it was installed", true};
        } catch (const std::system_error&) {
            // The file may still fail to open or read after the tests above; that becomes a fault
            // here instead of escaping as a system_error.
            return {file + " is missing"};
        }
    }
    return {};
}

}
