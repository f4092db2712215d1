/*
 * Answers the dependency check from the chosen faults and the network state alone.
 */
#include "platform/services/dependencies/LocalDependencyService.h"

#include "platform/device/Device.h"

#include <stdexcept>

namespace com::Ostavel {

LocalDependencyService::LocalDependencyService()
    : LocalService("dependencies", {"unavailable", "throws"}), _app{Device::ProductName()} {}

void LocalDependencyService::CheckAndFixDependencies(Reply<EDependencyStatus> reply) {
    using enum EDependencyStatus;
    if (Has("throws"))
        throw std::runtime_error("the dependency check could not start");
    // The fault is tested first, so "unavailable" while offline still gives UnavailableDisabled.
    Answer(reply, Has("unavailable") ? UnavailableDisabled : IsOffline() ? UnavailableOther : Available);
}

}
