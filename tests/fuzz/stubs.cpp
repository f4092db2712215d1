// What the data folder's readers ask of the engine and of the save writer, which the fuzz targets are built without:
// no frames, so no pause, and no queue, so a write lands at once.
#include "engine/core/Application.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/persistence/WaitingSaves.h"
#include "platform/files/FileWriter.h"

namespace com::Ostavel {

void FileWriter::Flush() {}

bool Application::IsPaused() {
    return false;
}

namespace HalcyraFramework::inline Persistence {

const Bytes* WaitingSaves::Find(const std::filesystem::path&) {
    return nullptr;
}

void SaveTransaction::Write(const std::filesystem::path& file, Bytes contents) {
    Files::Replace(file, contents);
}

}

}
