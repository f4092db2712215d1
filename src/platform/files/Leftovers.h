#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// What an interruption leaves of the game's own writes: the temporary files of what it replaces whole. Only those
/// are removed, and only in the folders that the game writes in; a data folder may hold the player's own files too.
namespace com::Ostavel::FileLayer {

/// The names in the folder, but "." and "..", not followed. A listing that fails for a cause that may pass is tried
/// again, as a read is; one that stays failing throws, naming the folder.
std::vector<std::string> ListFolder(const std::filesystem::path& folder);

/// Whether the name is that of a temporary file of something the game replaces whole: beside the saves, a save, the
/// preferences, the cloud archive or the journal; in the services' folder, a state file or a cloud copy.
bool IsLeftover(std::string_view name, bool inServices);

/// Removes every leftover that is not a folder, in `folder` and in its "services", never deeper; nothing is
/// followed. A folder that cannot be listed throws, naming it.
void RemoveLeftovers(const std::filesystem::path& folder);

}
