#include "app/GameFiles.h"

#include "engine/content/Content.h"

#include <fmt/format.h>
#include <unistd.h>

namespace com::Ostavel::Mirefold::GameFiles {
namespace {

constexpr std::string_view Reinstall = "Install the game again";

bool CanRead(const std::filesystem::path& path, std::filesystem::file_type type) {
    std::error_code error;
    return std::filesystem::status(path, error).type() == type &&
           access(path.c_str(), type == std::filesystem::file_type::directory ? R_OK | X_OK : R_OK) == 0;
}

bool HoldsA(const std::filesystem::path& folder, std::string_view extension) {
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (entry->path().extension() == extension)
            return true;
    }
    return false;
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
        for (const char* file : {"content/sorting.layers.yaml", "fonts/Dosis-Bold.otf", "fonts/Dosis-ExtraBold.otf"}) {
            if (!CanRead(folder / file, regular))
                return fmt::format("{} is missing", file);
        }
        if (!HoldsA(folder / "atlas", ".index"))
            return "the atlas folder is empty";
        return {};
    }();
    if (!lacking.empty())
        throw std::runtime_error(
            fmt::format("the game's own files in {} are incomplete: {}. {}.", folder.string(), lacking, Reinstall));
}

std::runtime_error Damaged(const std::exception& error) {
    return std::runtime_error(fmt::format("the game's own files in {} are damaged: {}. {}.",
                                          Content::DataFolder().string(), error.what(), Reinstall));
}

}
