#pragma once

#include "engine/core/Event.h"

namespace com::Ostavel {

/// The one worker thread that writes save files, strictly in the order they were asked for. Main thread only.
class FileWriter {
public:
    /// `write` runs on the worker, so it must own all it touches. `onEnd` runs on the main thread on a later frame.
    static void Enqueue(Callback write, Callback onEnd = {});
    /// Returns once everything queued has been written.
    static void Flush();

    /// Makes `Enqueue` wait for its write, so that a simulated run does not depend on the speed of the disk.
    static void SetLockstep(bool lockstep);
};

}
