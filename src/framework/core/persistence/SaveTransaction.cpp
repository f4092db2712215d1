#include "framework/core/persistence/SaveTransaction.h"

#include "engine/core/Application.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/PersistenceManager.h"
#include "platform/files/DataFolder.h"
#include "platform/files/FileWriter.h"

#include <map>
#include <vector>

namespace com::Ostavel::HalcyraFramework::inline Persistence {
namespace {

int openCount = 0;
std::map<std::filesystem::path, Bytes> held;
std::vector<Callback> endsAfterCommit;

}

SaveTransaction::SaveTransaction() {
    ++openCount;
}

SaveTransaction::~SaveTransaction() {
    if (_isOpen)
        Diagnostics::Guarded([this] { Commit(); });
}

bool SaveTransaction::Commit() {
    if (!std::exchange(_isOpen, false))
        return _succeeded;
    if (openCount > 1) {
        --openCount;
        return true;
    }

    // Still open, so that what they write is held with the rest.
    Diagnostics::Guarded([] { PersistenceManagerBase::SaveAllWaiting(); });
    --openCount;
    const std::map<std::filesystem::path, Bytes> files = std::exchange(held, {});
    const std::vector<Callback> ends = std::exchange(endsAfterCommit, {});

    // What was queued before this change opened must not land after it.
    FileWriter::Flush();
    try {
        std::map<std::filesystem::path, std::string_view> contents;
        for (const auto& [file, bytes] : files) {
            Log::Notice("Saving data to {0}", file.string());
            contents.emplace(file, bytes);
        }
        if (!contents.empty())
            Files::ReplaceAll(contents, DataFolder::Path());
    } catch (const std::exception& error) {
        Log::Exception(error, "a change of " + std::to_string(files.size()) + " files");
        _succeeded = false;
    }
    for (const Callback& onEnd : ends)
        Application::Post(onEnd);
    return _succeeded;
}

void SaveTransaction::Write(const std::filesystem::path& file, Bytes contents) {
    if (IsOpen())
        Hold(file, std::move(contents));
    else
        Files::Replace(file, contents);
}

bool SaveTransaction::IsOpen() {
    return openCount > 0;
}

void SaveTransaction::Hold(const std::filesystem::path& file, Bytes contents) {
    held.insert_or_assign(file, std::move(contents));
}

const Bytes* SaveTransaction::Held(const std::filesystem::path& file) {
    const auto found = held.find(file);
    return found != held.end() ? &found->second : nullptr;
}

void SaveTransaction::AfterCommit(Callback onEnd) {
    if (onEnd)
        endsAfterCommit.push_back(std::move(onEnd));
}

}
