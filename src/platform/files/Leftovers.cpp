/*
 * Lists folders and tells, by name alone, which entries are temporary files that an interrupted
 * write left behind, then removes them. `ListFolder` supplies the names both to `Files::FilesIn`,
 * which keeps the regular files, and to `RemoveLeftovers`, which asks `IsLeftover` about each name
 * before it touches the entry. Nothing is remembered between calls.
 */
#include "platform/files/Leftovers.h"

#include "platform/files/Confinement.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Disk.h"
#include "platform/files/Files.h"
#include "platform/files/OpenFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace com::Ostavel::FileLayer {

std::vector<std::string> ListFolder(const std::filesystem::path& path) {
    // A listing that fails part way begins again, as a read does.
    return Retrying([&] {
        const std::shared_ptr<const Descriptor> folder = OpenFolder(path);
        // Opened anew through ".", because `fdopendir` takes over the descriptor it is given and
        // `closedir` closes it; `folder` keeps its own.
        const int listed = RefusesFolder() ? -1 : openat(folder->Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* const listing = listed < 0 ? nullptr : fdopendir(listed);
        if (!listing) {
            // Saved before `close`, which may change errno. A failed `fdopendir` leaves the
            // descriptor to be closed here.
            const int error = errno;
            if (listed >= 0)
                close(listed);
            ThrowFailure(path, "list", error);
        }
        std::vector<std::string> names;
        // A null entry means the end or a failure, and only errno tells them apart, so it starts
        // at zero.
        errno = 0;
        while (const dirent* entry = ReadFolder(listing)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                names.emplace_back(name);
        }
        const int error = errno;
        closedir(listing);
        if (error != 0)
            ThrowFailure(path, "list", error);
        return names;
    });
}

}

namespace com::Ostavel {

std::vector<std::string> Files::FilesIn(const std::filesystem::path& folder) {
    using namespace FileLayer;
    std::vector<std::string> files;
    for (std::string& name : ListFolder(folder)) {
        // A name that has no status by now is left out, as a folder is.
        const std::optional<struct stat> status = StatusAt(Locate(folder / name));
        if (status && S_ISREG(status->st_mode))
            files.push_back(std::move(name));
    }
    return files;
}

}

namespace com::Ostavel::FileLayer {

bool IsLeftover(std::string_view name, bool inServices) {
    constexpr std::string_view suffix = ".tmp";
    if (!name.ends_with(suffix))
        return false;
    const std::string_view written = name.substr(0, name.size() - suffix.size());
    // The services' folder is the game's own; beside the saves, a player may keep files of any other name.
    if (!inServices)
        return (written.size() > Files::SaveExtension.size() && written.ends_with(Files::SaveExtension)) ||
               written == "preferences.json" || written == "savedata.zip" || written == Files::JournalName;
    // The name needs something before its extension: "a.json.tmp" leaves "a.json" and matches,
    // while ".json.tmp" leaves ".json", no longer than the extension, and does not.
    constexpr std::array<std::string_view, 3> extensions{".json", ".bin", ".zip"};
    for (const std::string_view extension : extensions) {
        if (written.size() > extension.size() && written.ends_with(extension))
            return true;
    }
    return false;
}

void RemoveLeftovers(const std::filesystem::path& folder) {
    for (const std::filesystem::path& place : {folder, folder / DataFolder::Services}) {
        std::shared_ptr<const Descriptor> opened;
        std::vector<std::string> names;
        try {
            // Status and removal below both go through this descriptor, so they concern one folder
            // even if its path is renamed meanwhile.
            opened = OpenFolder(place);
            names = ListFolder(place);
        } catch (const std::system_error& failure) {
            // The services' folder is made at the start; a folder that a change is made in may lack one.
            if (place != folder && failure.code().value() == ENOENT)
                continue;
            // When "services" fails here, the leftovers of `folder` itself are already gone, as it
            // comes first.
            throw;
        }
        for (const std::string& name : names) {
            struct stat status {};
            if (!IsLeftover(name, place != folder) ||
                fstatat(opened->Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(status.st_mode))
                continue;
            RemoveAt(opened->Get(), name.c_str());
        }
    }
}

}
