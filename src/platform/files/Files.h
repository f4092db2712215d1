#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace com::Ostavel {

/// Binary data. A string, so that it can be sliced with views and compared with literals.
using Bytes = std::string;

/// Whole-file reading and writing. A failure throws `std::runtime_error` naming the file. Safe on any thread.
class Files {
public:
    /// Far above any save or settings file; what is larger is damaged or hostile.
    static constexpr std::size_t MaxSize = 4 << 20;

    static bool Exists(const std::filesystem::path& file);
    static Bytes Read(const std::filesystem::path& file, std::size_t maxSize = MaxSize);

    /// Writes "<file>.tmp" and renames it over the file, so an interruption leaves the old contents or the new.
    static void Replace(const std::filesystem::path& file, std::string_view contents);
    /// The same for several files, none of which is replaced until all have been written.
    static void ReplaceAll(const std::map<std::filesystem::path, std::string_view>& files);
    static void AppendLine(const std::filesystem::path& file, std::string_view line);

    /// Whether `Replace` waits for the disk, which guards against a power cut. Simulated runs do without.
    static void SetDurable(bool durable);
};

}
