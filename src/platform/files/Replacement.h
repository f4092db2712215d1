#pragma once

#include "platform/files/Confinement.h"

#include <sys/types.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Replacing a file whole: its new contents go to "<file>.tmp", made afresh, and only that file is ever renamed over
/// it, so an interruption leaves the old contents or the new.
namespace com::Ostavel::FileLayer {

/// A temporary file that this process created and wrote, known by its inode so that nothing put in its place is
/// ever renamed over a file.
struct Written {
    Place file;
    Place temporary;
    dev_t device;
    ino_t inode;
};

std::string TemporaryName(const Place& file);
/// Writes the file's temporary file, synced when writes wait for the disk. Refuses a file that could not be read, and
/// contents larger than `Files::MaxSize`, which no reader would take back.
Written WriteTemporary(const std::filesystem::path& file, std::string_view contents);
void RenameOver(const Written& written);
/// `Files::Replace` without finishing first a change that waits: the temporary file renamed over the file, and its
/// folder synced when writes wait for the disk, so that what follows may rely on it.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents);
/// Removes the temporary files, at best.
void Discard(const std::vector<Written>& written);

/// Makes the names in a folder, new, renamed or removed, survive a power cut.
void SyncFolder(const std::filesystem::path& folder);
void SyncFolders(const std::set<std::filesystem::path>& folders);

}
