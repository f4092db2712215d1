#include "framework/core/persistence/SaveTransaction.h"

#include "engine/core/Application.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/PersistenceManager.h"
#include "framework/core/persistence/WaitingSaves.h"
#include "platform/files/FileWriter.h"

#include <map>
#include <vector>

namespace com::Ostavel::HalcyraFramework::inline Persistence {
namespace {

int openCount = 0;
std::map<std::filesystem::path, Bytes> held;
std::vector<Callback> endsAfterCommit;
std::vector<Callback> afterLanding;

}

SaveTransaction::SaveTransaction() {
    ++openCount;
}

SaveTransaction::~SaveTransaction() {
    if (_isOpen)
        Diagnostics::Guarded([this] { Commit(); });
}

bool SaveTransaction::Commit() {
    std::optional<Change> change = Close();
    if (!change)
        return _succeeded;
    // What was queued before this change opened must not land after it.
    FileWriter::Flush();
    _succeeded = change->Write();
    WaitingSaves::Report();
    change->End();
    return _succeeded;
}

void SaveTransaction::CommitInBackground() {
    std::optional<Change> change = Close();
    if (!change)
        return;
    auto shared = std::make_shared<Change>(std::move(*change));
    FileWriter::Enqueue([shared] { shared->Write(); }, [shared] { shared->End(); });
}

std::optional<SaveTransaction::Change> SaveTransaction::Close() {
    if (!std::exchange(_isOpen, false))
        return std::nullopt;
    if (openCount > 1) {
        --openCount;
        return std::nullopt;
    }
    // Still open, so that what they write is held with the rest.
    Diagnostics::Guarded([] { PersistenceManagerBase::SaveAllWaiting(); });
    --openCount;
    for (const auto& [file, bytes] : held)
        Log::Notice("Saving data to {0}", file.string());
    Change change{std::exchange(held, {}), std::exchange(endsAfterCommit, {}), std::exchange(afterLanding, {})};
    for (const auto& [file, bytes] : change.files)
        change.names.push_back(file);
    return change;
}

bool SaveTransaction::Change::Write() {
    return WaitingSaves::Land(std::exchange(files, {}));
}

void SaveTransaction::Change::End() const {
    for (const Callback& onEnd : ends)
        Application::Post(onEnd);
    // The change, or the one that took it in, may still wait.
    for (const Callback& then : afterLanding)
        WaitingSaves::WhenLanded(names, then);
}

void SaveTransaction::Write(const std::filesystem::path& file, Bytes contents) {
    if (IsOpen())
        return Hold(file, std::move(contents));
    FileWriter::Flush();
    WaitingSaves::Land({{file, std::move(contents)}});
    WaitingSaves::Report();
}

bool SaveTransaction::IsOpen() {
    return openCount > 0;
}

void SaveTransaction::AfterLanding(Callback then) {
    if (!then)
        return;
    // A save that a manager holds back is a change made and not yet written: it goes with the next change, and so
    // does what waits for it.
    if (IsOpen() || PersistenceManagerBase::IsAnyWaiting())
        return afterLanding.push_back(std::move(then));
    WaitingSaves::WhenLanded(std::move(then));
}

void SaveTransaction::Hold(const std::filesystem::path& file, Bytes contents) {
    held.insert_or_assign(file, std::move(contents));
}

const Bytes* SaveTransaction::Held(const std::filesystem::path& file) {
    const auto found = held.find(file);
    return found != held.end() ? &found->second : WaitingSaves::Find(file);
}

void SaveTransaction::AfterCommit(Callback onEnd) {
    if (onEnd)
        endsAfterCommit.push_back(std::move(onEnd));
}

}
