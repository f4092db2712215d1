// Writes the seeds that the fuzz targets start from, with the game's own writers, into the folder it is given: save
// records in records/, and in cloud_archive/ the archives that the cloud would be sent of them. Without genuine
// archives, the fuzzer never gets past the signature of the first header.
#include "Outer.h"
#include "framework/core/utilities/Zip.h"
#include "platform/files/FileWriter.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>

// Packing first lets queued saves finish; here there are none.
void com::Ostavel::FileWriter::Flush() {}

namespace {

using namespace com::Ostavel;
using namespace com::Ostavel::HalcyraFramework;
using Fuzz::Inner;
using Fuzz::Kind;
using Fuzz::Outer;

/// Blank, a typical one, and one that takes the longer forms of every number, string and list.
std::vector<std::pair<std::string, Outer>> Records() {
    Outer typical{.flag = true,
                  .level = 12,
                  .kind = Kind::B,
                  .rate = 1.5f,
                  .inners = {{"Bakery", 1250.75, 1767225600}, {"Tea", 0.1, std::nullopt}},
                  .spare = Inner{"Spare", -3, -60},
                  .names = {{"Bakery", "Tea"}, {}},
                  .small = 7};
    Outer large{.level = std::numeric_limits<std::uint32_t>::max(),
                .rate = -std::numeric_limits<float>::infinity(),
                .names = {std::vector<std::string>(20, std::string(300, 'n'))},
                .small = 255};
    for (int i = 0; i < 40; ++i)
        large.inners.push_back({std::string(static_cast<std::size_t>(i), 'k'), 1e300 / (i + 1),
                                std::numeric_limits<std::int64_t>::min() + i});
    return {{"Blank.gd", Outer{}}, {"Typical.gd", typical}, {"Large.gd", large}};
}

}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder / "records");
        std::filesystem::create_directories(folder / "cloud_archive");

        std::vector<std::filesystem::path> saves;
        for (const auto& [name, record] : Records()) {
            RecordWriter writer;
            writer.Write(record);
            saves.push_back(folder / "records" / name);
            Files::Replace(saves.back(), writer.Take());
        }
        Zip::Compress(folder / "cloud_archive/empty.zip", {});
        Zip::Compress(folder / "cloud_archive/one.zip", {saves[1]});
        Zip::Compress(folder / "cloud_archive/all.zip", saves);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
