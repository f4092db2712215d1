/*
 * Stops all saving before it logs the message and tells the host, so nothing more is written
 * during the quit, then throws to end the caller.
 */
#include "framework/core/persistence/UnreadableSave.h"

#include "engine/core/GameFailure.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/WaitingSaves.h"

namespace com::Ostavel::HalcyraFramework::inline Persistence {

void StopForUnreadable(const UnreadableFile& failure) {
    StopForFile(failure.Refusal());
}

void StopForFile(const std::string& message) {
    WaitingSaves::Stop();
    Log::Error("{0}", message);
    GameFailure::Fail(message);
    throw GameStopped(message);
}

}
