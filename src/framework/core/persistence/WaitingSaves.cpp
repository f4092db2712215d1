#include "framework/core/persistence/WaitingSaves.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "framework/core/log/Log.h"
#include "platform/files/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

namespace com::Ostavel::HalcyraFramework::inline Persistence {
namespace {

// Shared with the save writer.
std::mutex guard;
std::map<std::filesystem::path, Bytes> waiting;
/// Writes that landed whole, and with them everything that waited.
std::uint64_t landings = 0;
bool failing = false;
bool diskFull = false;
/// Places that a check found unable to take their file, which was then not written: saving fails while one stands.
std::set<std::filesystem::path> blockedPlaces;
/// Once set, nothing is written again in this process.
bool stopped = false;

// The main thread's own.
bool reportedFailing = false;
struct Follower {
    std::uint64_t landingsBefore;
    Callback then;
};
std::vector<Follower> followers;

/// Writes the change, and gives the files that the file layer left out of it.
std::vector<std::filesystem::path> Write(const std::map<std::filesystem::path, Bytes>& files) {
    if (files.size() == 1) {
        Files::Replace(files.begin()->first, files.begin()->second);
        return {};
    }
    std::map<std::filesystem::path, std::string_view> contents;
    for (const auto& [file, bytes] : files)
        contents.emplace(file, bytes);
    return Files::ReplaceAll(contents, DataFolder::Path());
}

/// Writes what of the change can land, and leaves in it what did not: the files whose place can never take them, or,
/// when the disk refused the change, the whole of it, and then throws what the disk threw. Guarded.
void TryWrite(std::map<std::filesystem::path, Bytes>& change) {
    std::map<std::filesystem::path, Bytes> blocked;
    for (auto file = change.begin(); file != change.end();) {
        if (Files::CanHold(file->first)) {
            ++file;
            continue;
        }
        Log::Error("{0} cannot be saved where it lies, so its saves wait", file->first.string());
        auto next = std::next(file);
        blocked.insert(change.extract(file));
        file = next;
    }
    std::vector<std::filesystem::path> leftOut;
    try {
        if (!change.empty())
            leftOut = Write(change);
    } catch (...) {
        change.merge(blocked);
        throw;
    }
    std::erase_if(change, [&](const auto& file) { return std::ranges::find(leftOut, file.first) == leftOut.end(); });
    change.merge(blocked);
}

}

bool WaitingSaves::Land(std::map<std::filesystem::path, Bytes> files) {
    bool isNews = false;
    bool landed = false;
    {
        const std::scoped_lock lock(guard);
        if (stopped) {
            Log::Warn("The game is stopping, so nothing is saved");
            return false;
        }
        std::map<std::filesystem::path, Bytes> change = std::exchange(waiting, {});
        const bool carries = !change.empty();
        for (auto& [file, bytes] : files)
            change.insert_or_assign(file, std::move(bytes));
        if (change.empty())
            return true;
        try {
            TryWrite(change);
            diskFull = false;
        } catch (const std::exception& error) {
            Log::Exception(error, change.size() == 1 ? change.begin()->first.filename().string()
                                                     : "a change of " + std::to_string(change.size()) + " files");
            const auto* cause = dynamic_cast<const std::system_error*>(&error);
            diskFull = cause && (cause->code() == std::errc::no_space_on_device || cause->code().value() == EDQUOT);
        }
        // A change has landed only once every file of it has, and so has everything that waited before it.
        waiting = std::move(change);
        const bool isWhole = waiting.empty();
        if (isWhole)
            ++landings;
        std::erase_if(blockedPlaces, [](const auto& file) { return Files::CanHold(file); });
        const bool wasFailing = std::exchange(failing, !isWhole || !blockedPlaces.empty());
        isNews = wasFailing != failing || (isWhole && carries);
        landed = std::ranges::none_of(files, [&](const auto& file) { return waiting.contains(file.first); });
    }
    if (isNews)
        Application::Post(Report);
    return landed;
}

bool WaitingSaves::CanLand(const std::vector<std::filesystem::path>& files) {
    bool canLand = true;
    {
        const std::scoped_lock lock(guard);
        std::vector<std::filesystem::path> all = files;
        for (const auto& [file, bytes] : waiting)
            all.push_back(file);
        for (const std::filesystem::path& file : all) {
            if (Files::CanHold(file))
                continue;
            Log::Error("{0} cannot be saved where it lies", file.string());
            blockedPlaces.insert(file);
            canLand = false;
        }
        if (canLand || std::exchange(failing, true))
            return canLand;
    }
    Application::Post(Report);
    return false;
}

const Bytes* WaitingSaves::Find(const std::filesystem::path& file) {
    const std::scoped_lock lock(guard);
    const auto found = waiting.find(file);
    return found != waiting.end() ? &found->second : nullptr;
}

void WaitingSaves::WhenLanded(Callback then) {
    {
        const std::scoped_lock lock(guard);
        // A game that stops writes nothing more, so what was to follow a landing never may.
        if (stopped)
            return;
        if (!waiting.empty())
            return followers.push_back({landings, std::move(then)});
    }
    if (then)
        then();
}

void WaitingSaves::Discard() {
    {
        const std::scoped_lock lock(guard);
        waiting.clear();
        blockedPlaces.clear();
        failing = false;
    }
    followers.clear();
    Report();
}

void WaitingSaves::Stop() {
    const std::scoped_lock lock(guard);
    stopped = true;
}

bool WaitingSaves::IsFailing() {
    const std::scoped_lock lock(guard);
    return failing;
}

bool WaitingSaves::IsDiskFull() {
    const std::scoped_lock lock(guard);
    return diskFull;
}

void WaitingSaves::Report() {
    std::uint64_t landed = 0;
    {
        const std::scoped_lock lock(guard);
        landed = landings;
    }
    std::vector<Callback> due;
    std::erase_if(followers, [&](Follower& follower) {
        if (follower.landingsBefore >= landed)
            return false;
        due.push_back(std::move(follower.then));
        return true;
    });
    for (const Callback& then : due) {
        if (then)
            Diagnostics::Guarded(then);
    }
    // Read after them, as what follows a landing may write again.
    const bool isFailing = IsFailing();
    if (std::exchange(reportedFailing, isFailing) != isFailing)
        OnFailingChange.Raise(isFailing);
}

}
