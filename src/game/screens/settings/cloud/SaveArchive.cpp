#include "game/screens/settings/cloud/SaveArchive.h"

#include "framework/core/log/Log.h"
#include "framework/core/modules/ModulesManager.h"
#include "framework/core/persistence/UnreadableSave.h"
#include "framework/core/persistence/WaitingSaves.h"
#include "framework/core/utilities/Zip.h"
#include "platform/files/DataFolder.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"

namespace com::Ostavel::Mirefold::SaveArchive {
namespace {

bool IsSaveFileName(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c != '/' && c != '\\'; };
    return name.ends_with(".gd") && !name.starts_with('.') && std::ranges::all_of(name, isPlain);
}

std::vector<std::filesystem::path> SaveFiles() {
    // A queued save may be its file's first.
    FileWriter::Flush();
    std::vector<std::filesystem::path> files;
    for (const std::string& name : Files::FilesIn(DataFolder::Path())) {
        if (IsSaveFileName(name))
            files.push_back(DataFolder::Path() / name);
    }
    std::ranges::sort(files);
    return files;
}

}

Bytes Pack() {
    const std::filesystem::path archive = DataFolder::Path() / "savedata.zip";
    try {
        Zip::Compress(archive, SaveFiles());
    } catch (const UnreadableFile& failure) {
        // A save that cannot be read is never taken for one that is not there, here as anywhere.
        StopForUnreadable(failure);
    }
    Log::Notice("Zip file writed!");
    return Files::Read(archive);
}

void Restore(std::string_view archive, ModulesManager& modules) {
    const std::vector<Zip::File> files = Zip::Read(archive);
    if (files.empty())
        throw std::runtime_error("the saved game is empty");
    if (!std::ranges::all_of(files, IsSaveFileName, &Zip::File::name))
        throw std::runtime_error("the saved game holds something that is not a save file");

    modules.SetLockSaveGame(true);
    try {
        Zip::Decompress(archive, DataFolder::Path());
    } catch (const DecidedChange& failure) {
        // The restore is on the disk as a journal that the next start completes, so the game must start again as
        // after any restore; playing on would write the old saves over it.
        Log::Warn("The saved game is restored and lands at the next start: {0}", failure.what());
    } catch (...) {
        modules.SetLockSaveGame(false);
        throw;
    }
    // What the disk refused before is older than the saves that have replaced it.
    WaitingSaves::Discard();
}

}
