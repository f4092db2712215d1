#pragma once

#include "engine/core/Event.h"
#include "platform/files/Files.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace com::Ostavel::HalcyraFramework::inline Persistence {

/// The saves that the disk refused. They wait here, a load sees them, and every later write of a save takes them
/// along as one change: so nothing saved after a failure lands without what failed before it, and a reward is never
/// on the disk without the record of what paid for it.
class WaitingSaves {
public:
    /// Writes `files`, with every change that waits and holds any of them, as one change that lands whole or waits
    /// whole; a single file with nothing waiting is replaced alone. False, logged, when it waits: the disk refused it,
    /// or one of its files can never land where it lies (`Files::CanHold`), which is not written then, nor is the
    /// rest. Every other change that waits is tried again first, each as itself. Saving fails while any waits. Any
    /// thread, in the order the writes were asked for. Once the game stops (`Stop`), nothing is written.
    static bool Land(std::map<std::filesystem::path, Bytes> files);
    /// Whether each of `files`, and each file that waits, has a place that can take it, so that a change of them can
    /// land. When one cannot, saving fails from then on (logged), until each such place takes a file again.
    static bool CanLand(const std::vector<std::filesystem::path>& files);
    /// Null unless the file waits. Main thread, with the save writer idle.
    static const Bytes* Find(const std::filesystem::path& file);
    /// Runs `then` once every file that waits now has landed: at once when none waits, and never once the game has
    /// stopped writing. Main thread.
    static void WhenLanded(Callback then);
    /// The same for those of `files` that wait now.
    static void WhenLanded(const std::optional<std::vector<std::filesystem::path>>& files, Callback then);
    /// Forgets what waits, and what was to follow its landing, once something else has replaced the saves.
    static void Discard();
    /// Writes nothing from now on in this process: the game stops, and the saves on the disk are the last that
    /// landed whole. Any thread.
    static void Stop();

    /// Whether the last write of a save failed. Main thread.
    static bool IsFailing();
    /// Whether the last write that failed found the disk full.
    static bool IsDiskFull();
    /// Raised on the main thread: true when a write fails after one that landed, false when one lands again.
    static inline Event<bool> OnFailingChange;

    /// Runs what waited for a landing and raises OnFailingChange, as the writes since the last report call for. The
    /// save writer's writes post it; a write on the main thread may call it at once. Main thread.
    static void Report();
};

}
