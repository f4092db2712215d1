#include "app/GameFiles.h"

#include "engine/content/Content.h"

#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace com::Ostavel::Mirefold::GameFiles {
namespace {

constexpr std::string_view Reinstall = "Install the game again";
/// Written by the build and the install beside the files it lists: see cmake/GameFileList.cmake.
constexpr std::string_view listName = "files.list";

bool CanRead(const std::filesystem::path& path, std::filesystem::file_type type) {
    std::error_code error;
    return std::filesystem::status(path, error).type() == type &&
           access(path.c_str(), type == std::filesystem::file_type::directory ? R_OK | X_OK : R_OK) == 0;
}

/// The first file that the list of the game's own files names and that is missing or not of the size listed, said as
/// a part of "are incomplete: …" or "are damaged: …"; empty when all are whole. A size of "-" is not checked: the
/// build folder's authored files are the sources, which a developer edits without building.
std::pair<std::string, bool> FirstNotWhole(const std::filesystem::path& folder) {
    std::ifstream list(folder / listName);
    if (!list)
        return {fmt::format("{} is missing", listName), false};
    for (std::string line; std::getline(list, line);) {
        const size_t space = line.find(' ');
        if (space == std::string::npos || space + 1 == line.size())
            return {fmt::format("{} is damaged", listName), true};
        const std::string_view size = std::string_view(line).substr(0, space);
        const std::string file = line.substr(space + 1);
        const std::filesystem::path path = folder / file;
        struct stat status {};
        if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || access(path.c_str(), R_OK) != 0)
            return {fmt::format("{} is missing", file), false};
        if (size == "-")
            continue;
        std::uintmax_t listed = 0;
        if (const auto [end, failed] = std::from_chars(size.data(), size.data() + size.size(), listed);
            failed != std::errc() || end != size.data() + size.size())
            return {fmt::format("{} is damaged", listName), true};
        if (static_cast<std::uintmax_t>(status.st_size) != listed)
            return {fmt::format("{} is not of the size it was installed with", file), true};
    }
    return {};
}

}

void Check() {
    using enum std::filesystem::file_type;
    const std::filesystem::path& folder = Content::DataFolder();
    if (std::error_code error; !std::filesystem::exists(folder, error))
        throw std::runtime_error(
            fmt::format("the game's own files in {} are missing. {}.", folder.string(), Reinstall));
    const auto lacking = [&]() -> std::string {
        if (!CanRead(folder, directory))
            return "the folder cannot be read";
        for (const char* part : {"content", "atlas", "fonts", "sound"}) {
            if (!CanRead(folder / part, directory))
                return fmt::format("the {} folder is missing", part);
        }
        return {};
    }();
    if (!lacking.empty())
        throw std::runtime_error(
            fmt::format("the game's own files in {} are incomplete: {}. {}.", folder.string(), lacking, Reinstall));
    if (const auto [notWhole, isDamaged] = FirstNotWhole(folder); !notWhole.empty())
        throw std::runtime_error(fmt::format("the game's own files in {} are {}: {}. {}.", folder.string(),
                                             isDamaged ? "damaged" : "incomplete", notWhole, Reinstall));
}

std::runtime_error Damaged(const std::exception& error) {
    return std::runtime_error(fmt::format("the game's own files in {} are damaged: {}. {}.",
                                          Content::DataFolder().string(), error.what(), Reinstall));
}

}
