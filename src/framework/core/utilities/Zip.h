#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace com::Ostavel::HalcyraFramework {

/// Packs the save files into one archive for the cloud, and unpacks it again. Both operations first wait for queued
/// saves, and throw `std::runtime_error` on any failure.
class Zip {
public:
    /// Each file is deflated and stored under its name alone, without folders.
    static void Compress(const std::filesystem::path& filename, const std::vector<std::filesystem::path>& files);

    /// Writes nothing unless every entry is sound. An entry whose name leads outside `path` is skipped.
    static void Decompress(std::string_view data, const std::filesystem::path& path);
};

}
