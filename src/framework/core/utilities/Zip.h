#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace com::Ostavel::HalcyraFramework {

/// Packs the save files into one archive for the cloud, and unpacks it again. Both first wait for queued saves.
/// Every operation throws `std::runtime_error` on any failure.
class Zip {
public:
    struct File {
        /// As the archive has it, so not to be trusted as a path.
        std::string name;
        std::string contents;
    };

    /// Each file is deflated and stored under its name alone, without folders. Nothing is packed that `Read` would
    /// refuse: more files than it takes, more bytes together than it unpacks, or an archive larger than it reads.
    static void Compress(const std::filesystem::path& filename, const std::vector<std::filesystem::path>& files);

    /// Every entry, checked and unpacked in memory.
    static std::vector<File> Read(std::string_view data);
    /// Replaces no file unless every entry is sound and could be written, and all of them as one change, journaled in
    /// `path` (see `Files::ReplaceAll`).
    /// An entry whose name leads outside `path` is skipped.
    static void Decompress(std::string_view data, const std::filesystem::path& path);
};

}
