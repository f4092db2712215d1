#pragma once

#include "platform/files/Files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>

/// The file layer's own calls that change the disk or wait for it. Each passes the faults that a test injects, so
/// that a test can make any of them fail as a full or broken disk would; nothing else in the layer calls the system
/// for these.
namespace com::Ostavel::FileLayer {

/// Whether writes wait for the disk (`Files::SetDurable`).
bool WaitsForDisk();

/// Counts one operation and says whether a test makes it fail, with errno set as the disk would.
bool Refused(FileOperation operation);

/// `openat` with O_CREAT, for `path`, which a test may refuse by name.
int CreateAt(int folder, const char* name, int flags, const std::filesystem::path& path);
/// `openat` of a file that is there, to read it.
int OpenAt(int folder, const char* name, int flags);
ssize_t ReadSome(int descriptor, char* bytes, std::size_t size);
/// `fstat` of `file`, opened to read it, whose size a test may make lie.
int InspectToRead(int descriptor, const std::filesystem::path& file, struct stat* status);
int MakeFolderAt(int folder, const char* name);
ssize_t WriteSome(int descriptor, const char* bytes, std::size_t size);
int Sync(int descriptor);
int RenameAt(int fromFolder, const char* from, int toFolder, const char* to);
int RemoveAt(int folder, const char* name, int flags = 0);

// Looks at the folders, which a test may make fail as `FileOperation::Inspect`.
/// `fstatat` of what lies at the name, not followed.
int StatAt(int folder, const char* name, struct stat* status);
/// Says whether a test makes the opening of a folder fail, with errno set; the caller opens it.
bool RefusesFolder();
/// `readdir`: null, with errno set, when the listing fails; null with errno untouched at its end.
const dirent* ReadFolder(DIR* listing);

}
