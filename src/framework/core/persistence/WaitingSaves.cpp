#include "framework/core/persistence/WaitingSaves.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "framework/core/log/Log.h"
#include "platform/files/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <vector>

namespace com::Ostavel::HalcyraFramework::inline Persistence {
namespace {

// Shared with the save writer.
std::mutex guard;
std::map<std::filesystem::path, Bytes> waiting;
/// Writes that landed what waited before them.
std::uint64_t landings = 0;
bool failing = false;
bool diskFull = false;

// The main thread's own.
bool reportedFailing = false;
struct Follower {
    std::uint64_t landingsBefore;
    Callback then;
};
std::vector<Follower> followers;

void Write(const std::map<std::filesystem::path, Bytes>& files) {
    if (files.size() == 1)
        return Files::Replace(files.begin()->first, files.begin()->second);
    std::map<std::filesystem::path, std::string_view> contents;
    for (const auto& [file, bytes] : files)
        contents.emplace(file, bytes);
    Files::ReplaceAll(contents, DataFolder::Path());
}

/// Leaves out, logged, what can never land, so that it does not hold back the rest, and adds it to `dropped`.
/// Guarded.
bool TryWrite(std::map<std::filesystem::path, Bytes>& change, std::vector<std::filesystem::path>& dropped) {
    std::erase_if(change, [&](const auto& file) {
        if (Files::CanHold(file.first))
            return false;
        Log::Error("{0} cannot be saved where it lies, so its saves are dropped", file.first.string());
        dropped.push_back(file.first);
        return true;
    });
    try {
        if (!change.empty())
            Write(change);
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, change.size() == 1 ? change.begin()->first.filename().string()
                                                 : "a change of " + std::to_string(change.size()) + " files");
        const auto* cause = dynamic_cast<const std::system_error*>(&error);
        diskFull = cause && (cause->code() == std::errc::no_space_on_device || cause->code().value() == EDQUOT);
        return false;
    }
}

}

bool WaitingSaves::Land(std::map<std::filesystem::path, Bytes> files) {
    bool landed = false;
    bool isNews = false;
    std::vector<std::filesystem::path> dropped;
    {
        const std::scoped_lock lock(guard);
        std::map<std::filesystem::path, Bytes> change = std::exchange(waiting, {});
        const bool carries = !change.empty();
        for (auto& [file, bytes] : files)
            change.insert_or_assign(file, std::move(bytes));
        if (change.empty())
            return true;
        landed = TryWrite(change, dropped);
        if (landed)
            ++landings;
        else
            waiting = std::move(change);
        isNews = failing == landed || (landed && carries);
        failing = !landed;
    }
    if (isNews)
        Application::Post(Report);
    return landed && std::ranges::none_of(dropped, [&](const auto& file) { return files.contains(file); });
}

const Bytes* WaitingSaves::Find(const std::filesystem::path& file) {
    const std::scoped_lock lock(guard);
    const auto found = waiting.find(file);
    return found != waiting.end() ? &found->second : nullptr;
}

void WaitingSaves::WhenLanded(Callback then) {
    {
        const std::scoped_lock lock(guard);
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
        failing = false;
    }
    followers.clear();
    Report();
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
