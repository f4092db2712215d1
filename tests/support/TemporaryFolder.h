#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace com::Ostavel {

/// A new, empty folder of a test's own under the system's temporary folder, removed with all it holds when this goes.
/// Its name is unique, so tests run at once, from two checkouts or by two users never meet in it.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view purpose = "test") : _path(Make(purpose)) {}
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    operator const std::filesystem::path&() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

    /// Makes such a folder and leaves its removal to the caller.
    static std::filesystem::path Make(std::string_view purpose) {
        std::string path = std::filesystem::temp_directory_path() / ("mirefold-" + std::string(purpose) + "-XXXXXX");
        if (!mkdtemp(path.data()))
            throw std::runtime_error("cannot create " + path);
        return path;
    }

private:
    std::filesystem::path _path;
};

}
