#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// The list of the game's own files, `files.list`, which the build and the install write beside them and every start
/// checks. One file a line, sorted by path, as "SIZE CHECKSUM PATH", the checksum in 16 hexadecimal digits. A file
/// reached through a linked folder is the source itself, as the build folder's content/ is, which a developer edits
/// without building: it is listed as "- - PATH", and only its presence is checked. It needs nothing of the game's
/// but the standard library, so that `mirefold-filelist` can write it before anything else is built.
namespace com::Ostavel::Mirefold::GameFileList {

/// Written into the folder that it lists.
constexpr std::string_view Name = "files.list";

/// Of a whole file, 64 bits: four lanes of multiplying and rotating rounds over each 32 bytes, then the rest, mixed
/// so that any one changed byte changes every bit about as often as not. It finds damage, not a forger, at the speed
/// of reading from memory. Throws std::system_error when the file cannot be read.
std::uint64_t Checksum(std::string_view bytes);
std::uint64_t FileChecksum(const std::filesystem::path& file);

/// The list of every file under `folder` that is the game's own: not the test fixtures, the list itself, the content
/// cache that a game of before kept there, nor anything whose name, or the name of a folder on its way, begins with a
/// dot (what an editor keeps beside a file it has open, which goes when it closes).
std::string Make(const std::filesystem::path& folder);
/// Writes Make(folder) into the folder's list, unless it already holds just that, so that nothing that depends on it
/// is redone.
void Write(const std::filesystem::path& folder);

/// What is wrong with the game's files in `folder` by their list: the first file that is missing or not as listed,
/// said to follow "are incomplete: " (when `damaged` is false) or "are damaged: ". Empty when all are whole.
struct Fault {
    std::string what;
    bool damaged = false;
};
Fault FirstNotWhole(const std::filesystem::path& folder);

}
