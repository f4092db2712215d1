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
/// contents over the file's limit (`Files::LimitOf`), which no reader would take back.
Written WriteTemporary(const std::filesystem::path& file, std::string_view contents);
void RenameOver(const Written& written);
/// `Files::Replace` without finishing first a change that waits, nor syncing the folder.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents);
/// Removes the temporary files, at best.
void Discard(const std::vector<Written>& written);

/// Makes the names in a folder, new, renamed or removed, survive a power cut.
void SyncFolder(const std::filesystem::path& folder);
void SyncFolders(const std::set<std::filesystem::path>& folders);
/// The same once a replacement has renamed a file there, so that what follows it may rely on the new contents. A
/// folder that the disk does not sync throws `DecidedChange`: the new contents stand but may be lost at a power cut, so
/// the write has not landed, and its next try syncs the folder again.
void SyncChangedFolder(const std::filesystem::path& folder);
/// The same once a rename, a removal or a new folder has changed a name there, for callers that take a failure for
/// nothing changed: a folder that the disk does not sync is logged, and the name may then be lost at a power cut.
void SyncFolderAtBest(const std::filesystem::path& folder);

}
