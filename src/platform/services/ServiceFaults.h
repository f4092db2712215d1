#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace com::Ostavel {

/// The switches that make the local services misbehave, as in `--service remote-config=pending`.
///
/// Every service knows "slow" and "offline" besides its own faults, and "network" applies those two to all services.
/// The faults of one service add up until "ok" clears them.
class ServiceFaults {
public:
    static constexpr std::string_view Network = "network";
    static constexpr std::string_view Slow = "slow";
    static constexpr std::string_view Offline = "offline";
    static constexpr std::string_view Ok = "ok";

    static void Declare(std::string_view service, std::vector<std::string> faults);

    /// An unknown service or fault throws `std::invalid_argument`, whose message lists the known ones.
    static void Set(std::string_view service, std::string_view fault);
    /// The same, from "NAME=FAULT".
    static void Set(std::string_view assignment);

    /// Every service and each of its faults, "network" and the common ones included, in a fixed order.
    static std::vector<std::pair<std::string, std::string>> Declared();
    /// Sets every service "ok".
    static void ClearAll();

    /// Asking about a fault that was never declared throws too, so a misspelling cannot go unnoticed.
    static bool IsOn(std::string_view service, std::string_view fault);
};

}
