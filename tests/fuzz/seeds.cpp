// Writes the seeds that the fuzz targets start from, with the game's own writers, into the folder it is given: save
// records in records/, in cloud_archive/ the archives that the cloud would be sent of them, and in data_folder/ data
// folders as starts find them. Without genuine archives, the fuzzer never gets past the signature of the first
// header, nor past the checksums of a journal without genuine ones.
#include "DataFolderInput.h"
#include "Outer.h"
#include "framework/core/utilities/Zip.h"
#include "framework/services/purchases/DeliveredPurchases.h"
#include "platform/device/Preferences.h"
#include "platform/files/DataFolder.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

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

namespace Input = Fuzz::DataFolderInput;
using namespace std::literals;

/// What lies in the data folder at the places that the input knows, as files.
std::vector<Input::Thing> Things(const std::filesystem::path& folder) {
    std::vector<Input::Thing> things;
    for (const std::string_view place : Input::Places) {
        if (std::filesystem::is_regular_file(folder / place) && place != DataFolder::LockName)
            things.push_back(
                {place, Input::Kind::File, (std::ostringstream() << std::ifstream(folder / place).rdbuf()).str()});
    }
    return things;
}

/// A game's data folder with its preferences, its delivered list and a change of three saves that a failing disk cut
/// short after its journal had landed; and that folder with a journal of hostile names, which the target seals.
void WriteDataFolders(const std::filesystem::path& seeds) {
    const std::filesystem::path folder = seeds / "data_folder.work";
    std::filesystem::remove_all(folder);
    DataFolder::Open(folder);
    Preferences::Load();
    Preferences::SetInt("Terms", 1);
    Preferences::SetFloat("Volume", 0.75f);
    Preferences::SetString("Language", "en");
    Preferences::SetFloat("Huge", std::numeric_limits<float>::max());
    Preferences::Save();
    InAppPurchases::DeliveredPurchases delivered;
    delivered.Load(folder / "DeliveredPurchases.gd");
    for (const char* id : {"order-1", "order-2", "order-3", "GPA.3345-1234-5678-90123"})
        delivered.Add(id);
    Files::Replace(folder / "services/store.state.json", R"({"next": 4})");
    Files::AppendLine(folder / "services/store.log", "charged order-3");
    for (const char* save : {"Bag.gd", "Bank.gd", "Box.gd"})
        Files::Replace(folder / save, "old");
    Files::FailOperation(FileOperation::Rename, 3, EIO, true);
    try {
        Files::ReplaceAll({{folder / "Bag.gd", "new"}, {folder / "Bank.gd", "new"}, {folder / "Box.gd", "new"}},
                          folder);
    } catch (const DecidedChange&) {
    }
    Files::ClearFaults();
    DataFolder::Close();

    std::vector<Input::Thing> things = Things(folder);
    std::ofstream(seeds / "data_folder/cut_short", std::ios::binary) << Input::Encode(things);
    things.push_back({"changes.journal", Input::Kind::SealedJournal,
                      std::string("Bag.gd\n..\0/outside/victim.gd\n../outside/victim.gd\ninstance.lock\n\n/Bag.gd\n"
                                  "sub/Bag.gd\nBag.gd/"sv)});
    things.push_back({"instance.lock.tmp", Input::Kind::File, "new"});
    things.push_back({"Documents", Input::Kind::LinkToFolder, ""});
    things.push_back({"services/store.state.json.tmp", Input::Kind::FullFolder, ""});
    std::ofstream(seeds / "data_folder/hostile", std::ios::binary) << Input::Encode(things);
    std::filesystem::remove_all(folder);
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
        std::filesystem::create_directories(folder / "data_folder");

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
        Files::SetDurable(false);
        WriteDataFolders(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
