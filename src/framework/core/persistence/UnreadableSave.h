#pragma once

#include "platform/files/Files.h"

namespace com::Ostavel::HalcyraFramework::inline Persistence {

/// A save that is there could not be read, for good: what it holds is unknown, and the game stops rather than go on
/// without it. Nothing is saved from then on, so that nothing is written over it and no record that began afresh
/// lands; the host is asked to quit and to tell the player which file and why, as a start that meets such a file
/// does; and `GameStopped` ends what was reading it, so that no module starts from nothing. Main thread.
[[noreturn]] void StopForUnreadable(const UnreadableFile& failure);
/// The same with a message of its own, which names the file and says what to do: for a file that is damaged, where
/// starting it afresh would lose what only it vouches for.
[[noreturn]] void StopForFile(const std::string& message);

}
