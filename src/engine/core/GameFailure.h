#pragma once

#include <stdexcept>
#include <string>

namespace com::Ostavel {

/// The game cannot go on without harm, and stops: the host quits once the frame is over and tells the player why, as
/// it tells a start that fails.
class GameFailure {
public:
    /// Asks the host to quit once this frame is over, and to tell the player `reason`, a sentence fit for them. The
    /// first reason holds.
    static void Fail(std::string reason);
    /// Empty unless the game failed.
    static const std::string& Reason();
};

/// Ends what is running once the game has failed. It is no fault of the code, so it is logged and not counted as an
/// uncaught error.
class GameStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
