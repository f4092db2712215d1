#pragma once

#include <exception>
#include <functional>

namespace com::Ostavel::Diagnostics {

/// Is given each exception that ReportUncaught reports from now on, after it is logged and counted; an empty function
/// stops that. The host watches with it for an error after which going on is pointless, as one while the game loads.
void WatchUncaught(std::function<void(std::exception_ptr)> watcher);

}
