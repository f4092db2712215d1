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
/// The changes that wait, each whole; no two hold the same file, as a change that touches a file of one takes it in.
std::vector<std::map<std::filesystem::path, Bytes>> waiting;
/// How many changes that held each file have landed, so that what follows a landing knows when its files have.
std::map<std::filesystem::path, std::uint64_t> landings;
bool failing = false;
bool diskFull = false;
/// Places that a check found unable to take their file, which was then not written: saving fails while one stands.
std::set<std::filesystem::path> blockedPlaces;
/// Once set, nothing is written again in this process.
bool stopped = false;

// The main thread's own.
bool reportedFailing = false;
struct Follower {
    /// Each file that waited, with its landings then.
    std::map<std::filesystem::path, std::uint64_t> before;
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

/// Writes the change whole, or nothing of it: a file whose place can never take it holds back the rest, which would
/// otherwise land without it. Says whether it landed. Guarded.
bool TryLand(const std::map<std::filesystem::path, Bytes>& change) {
    bool canLand = true;
    for (const auto& [file, bytes] : change) {
        if (Files::CanHold(file))
            continue;
        Log::Error("{0} cannot be saved where it lies, so its change waits whole", file.string());
        blockedPlaces.insert(file);
        canLand = false;
    }
    if (!canLand)
        return false;
    try {
        Write(change);
        diskFull = false;
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, change.size() == 1 ? change.begin()->first.filename().string()
                                                 : "a change of " + std::to_string(change.size()) + " files");
        const auto* cause = dynamic_cast<const std::system_error*>(&error);
        diskFull = cause && (cause->code() == std::errc::no_space_on_device || cause->code().value() == EDQUOT);
        return false;
    }
}

bool Touches(const std::map<std::filesystem::path, Bytes>& change,
             const std::map<std::filesystem::path, Bytes>& files) {
    return std::ranges::any_of(files, [&](const auto& file) { return change.contains(file.first); });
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
        // A change that waits takes in every later one that touches any of its files, so that no later save carries
        // a part of it to the disk; the newest contents of each file go.
        std::map<std::filesystem::path, Bytes> change = std::move(files);
        std::vector<std::filesystem::path> asked;
        for (const auto& [file, bytes] : change)
            asked.push_back(file);
        std::vector<std::map<std::filesystem::path, Bytes>> others;
        bool carries = false;
        for (auto& each : std::exchange(waiting, {})) {
            if (Touches(each, change)) {
                change.merge(each);
                carries = true;
            } else {
                others.push_back(std::move(each));
            }
        }
        // Each other change that waits is tried again, as it was asked for before this one.
        bool landedWaiting = false;
        for (auto& each : others) {
            if (TryLand(each)) {
                for (const auto& [file, bytes] : each)
                    ++landings[file];
                landedWaiting = true;
            } else {
                waiting.push_back(std::move(each));
            }
        }
        landed = change.empty() || TryLand(change);
        if (landed) {
            for (const auto& [file, bytes] : change)
                ++landings[file];
            landedWaiting |= carries;
        } else {
            waiting.push_back(std::move(change));
        }
        std::erase_if(blockedPlaces, [](const auto& file) { return Files::CanHold(file); });
        const bool wasFailing = std::exchange(failing, !waiting.empty() || !blockedPlaces.empty());
        isNews = wasFailing != failing || landedWaiting;
        landed = std::ranges::none_of(waiting, [&](const auto& each) {
            return std::ranges::any_of(asked, [&](const auto& file) { return each.contains(file); });
        });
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
        for (const auto& each : waiting) {
            for (const auto& [file, bytes] : each)
                all.push_back(file);
        }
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
    for (const auto& each : waiting) {
        if (const auto found = each.find(file); found != each.end())
            return &found->second;
    }
    return nullptr;
}

void WaitingSaves::WhenLanded(Callback then) {
    WhenLanded(std::nullopt, std::move(then));
}

void WaitingSaves::WhenLanded(const std::optional<std::vector<std::filesystem::path>>& files, Callback then) {
    {
        const std::scoped_lock lock(guard);
        // A game that stops writes nothing more, so what was to follow a landing never may.
        if (stopped)
            return;
        std::map<std::filesystem::path, std::uint64_t> before;
        for (const auto& each : waiting) {
            for (const auto& [file, bytes] : each) {
                if (!files || std::ranges::find(*files, file) != files->end())
                    before.emplace(file, landings[file]);
            }
        }
        if (!before.empty())
            return followers.push_back({std::move(before), std::move(then)});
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
    std::vector<Callback> due;
    std::erase_if(followers, [&](Follower& follower) {
        const std::scoped_lock lock(guard);
        const bool isDue =
            std::ranges::all_of(follower.before, [](const auto& file) { return landings[file.first] > file.second; });
        if (!isDue)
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
