// What the data folder's readers ask of the engine and of the save writer, which the fuzz targets are built without:
// no frames, so no pause, and no queue, so a write lands at once; a save that cannot be read refuses the start.
#include "engine/core/Application.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/persistence/UnreadableSave.h"
#include "framework/core/persistence/WaitingSaves.h"
#include "platform/files/FileWriter.h"

#include <stdexcept>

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

// The game stops, telling the player which save: here, as a start that is refused.
void StopForUnreadable(const UnreadableFile& failure) {
    throw std::runtime_error("the save " + failure.File().string() + " cannot be read");
}

void StopForFile(const std::string& message) {
    throw std::runtime_error(message);
}

}

}
