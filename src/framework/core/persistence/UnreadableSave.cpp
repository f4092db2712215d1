#include "framework/core/persistence/UnreadableSave.h"

#include "engine/core/GameFailure.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/WaitingSaves.h"

#include <cerrno>

namespace com::Ostavel::HalcyraFramework::inline Persistence {

void StopForUnreadable(const UnreadableFile& failure) {
    WaitingSaves::Stop();
    const bool isLink = failure.code().value() == ELOOP;
    std::string message =
        "the save " + failure.File().string() + " cannot be read (" +
        (isLink ? "it is a link, and the game follows none in its folder" : failure.code().message()) +
        "), and the game stops rather than write over it. The save is kept as it is: check the disk and the "
        "file, then start the game again.";
    Log::Error("{0}", message);
    GameFailure::Fail(message);
    throw GameStopped(message);
}

}
