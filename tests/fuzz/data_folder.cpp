// A data folder as a start finds it, after an interruption, a careless player or a hostile one: journals, temporary
// files, the delivered list and the preferences, in places the game knows, as files, folders, links or pipes. After
// each, nothing outside the folder has changed; the start ended, or was refused with a message that names the
// folder's file; and a preference that was read is read back the same once written. Time and memory are bounded by
// the options that scripts/fuzz gives this target.
#include "DataFolderInput.h"
#include "engine/core/Diagnostics.h"
#include "framework/services/purchases/DeliveredPurchases.h"
#include "platform/device/Preferences.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {

using namespace com::Ostavel;
using namespace com::Ostavel::HalcyraFramework::Fuzz::DataFolderInput;

std::filesystem::path root;
std::filesystem::path data;
std::filesystem::path outside;
std::string before;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

/// Every name below the folder, with its kind and contents, links not followed; the data folder left out.
std::string Snapshot() {
    std::ostringstream all;
    for (auto each = std::filesystem::recursive_directory_iterator(root); each != decltype(each)(); ++each) {
        const std::filesystem::path& path = each->path();
        if (path == data) {
            each.disable_recursion_pending();
            continue;
        }
        const auto status = std::filesystem::symlink_status(path);
        all << path.string() << ' ' << static_cast<int>(status.type()) << ' ' << static_cast<int>(status.permissions());
        if (std::filesystem::is_regular_file(status))
            all << ' ' << (std::ostringstream() << std::ifstream(path).rdbuf()).str();
        all << '\n';
    }
    return all.str();
}

/// Whether the way to the place goes through nothing but folders, so that the harness writes only inside.
bool Reachable(const std::filesystem::path& place) {
    std::filesystem::path way = data;
    for (const auto& part : place.parent_path()) {
        way /= part;
        std::error_code error;
        const auto status = std::filesystem::symlink_status(way, error);
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
            return false;
        std::filesystem::create_directory(way, error);
    }
    std::error_code error;
    return !std::filesystem::exists(std::filesystem::symlink_status(data / place, error));
}

void Plant(const Thing& thing) {
    const std::filesystem::path path = data / thing.place;
    if (!Reachable(thing.place))
        return;
    std::error_code error;
    switch (thing.kind) {
    case Kind::File: std::ofstream(path, std::ios::binary) << thing.bytes; break;
    case Kind::Folder: std::filesystem::create_directory(path, error); break;
    case Kind::FullFolder:
        std::filesystem::create_directory(path, error);
        std::ofstream(path / "inside", std::ios::binary) << thing.bytes;
        break;
    case Kind::LinkToFile: std::filesystem::create_symlink(outside / "victim.gd", path, error); break;
    case Kind::LinkToFolder: std::filesystem::create_directory_symlink(outside, path, error); break;
    case Kind::Pipe: mkfifo(path.c_str(), 0644); break;
    case Kind::SealedJournal:
    case Kind::Count: std::ofstream(path, std::ios::binary) << Seal(thing.bytes); break;
    }
}

struct Readings {
    std::map<std::string, std::string> values;
    bool operator==(const Readings&) const = default;
};

/// What the start read of the preferences that the seeds hold.
Readings Preferred() {
    Readings read;
    for (const char* key : {"Terms", "Volume", "Language", "Huge"}) {
        if (Preferences::HasKey(key))
            read.values[key] = std::to_string(Preferences::GetInt(key, -7)) + ' ' +
                               std::to_string(Preferences::GetFloat(key, -7)) + ' ' + Preferences::GetString(key, "-");
    }
    return read;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "mirefold-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        Fault("no folder to fuzz in");
    root = pattern;
    data = root / "data";
    outside = root / "outside";
    std::filesystem::create_directories(outside / "folder");
    std::ofstream(outside / "victim.gd") << "precious";
    // What an entry that reached outside would rename over it.
    std::ofstream(outside / "victim.gd.tmp") << "new";
    std::ofstream(outside / "folder/Bag.gd.tmp") << "new";
    before = Snapshot();
    Files::SetDurable(false);
    // What the start logs of each input is no finding.
    Diagnostics::Redirect([](std::string_view) {});
    std::atexit([] { std::filesystem::remove_all(root); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directory(data);
    for (const Thing& thing : Decode({reinterpret_cast<const char*>(bytes), size}))
        Plant(thing);

    try {
        DataFolder::Open(data);
        Preferences::Load();
        const Readings first = Preferred();
        HalcyraFramework::DeliveredPurchases delivered;
        delivered.Load(data / "DeliveredPurchases.gd");
        static_cast<void>(delivered.Contains("order-1"));
        // Written, then read back as it was.
        Preferences::SetString("Fuzzed", "yes");
        Preferences::Save();
        Preferences::Load();
        if (Preferred() != first)
            Fault("a preference was not read back as it was written");
    } catch (const std::runtime_error& refusal) {
        // Every refusal begins with the folder itself; it must name what in it stopped the start.
        if (std::string_view(refusal.what()).find((data / "").string()) == std::string_view::npos)
            Fault(std::string("a refusal names no file of the data folder: ") + refusal.what());
    }
    DataFolder::Close();
    if (Snapshot() != before)
        Fault("something outside the data folder changed");
    return 0;
}
