/*
 * Keeps the first reason that is not empty and asks the host to quit on each failure.
 */
#include "engine/core/GameFailure.h"

#include "engine/core/Application.h"

namespace com::Ostavel {
namespace {

std::string reason;

}

void GameFailure::Fail(std::string why) {
    if (reason.empty())
        reason = std::move(why);
    Application::RequestQuit();
}

const std::string& GameFailure::Reason() {
    return reason;
}

}
