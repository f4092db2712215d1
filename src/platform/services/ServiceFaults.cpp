/*
 * Keeps the fault switches of all services in one table, by service name and then by fault name.
 * `Declare` adds switches that are off, both forms of `Set` and `ClearAll` change them, and `IsOn`
 * reads them. A service must be declared before it is set or asked about, as lookups throw on
 * unknown names.
 */
#include "platform/services/ServiceFaults.h"

#include <fmt/format.h>
#include <map>
#include <ranges>
#include <stdexcept>

namespace com::Ostavel {
namespace {

// `std::less<>` lets `find` take a `string_view` without building a string, and the sorted keys
// give `Declared` its fixed order.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;
using Switches = ByName<bool>;

Switches CommonSwitches() {
    return {{std::string(ServiceFaults::Slow), false}, {std::string(ServiceFaults::Offline), false}};
}

ByName<Switches>& AllServices() {
    // Built on first use, so it is ready however early a service declares itself.
    static ByName<Switches> services{{std::string(ServiceFaults::Network), CommonSwitches()}};
    return services;
}

template <class T>
T& Find(ByName<T>& known, std::string_view name, std::string_view kind) {
    if (const auto found = known.find(name); found != known.end())
        return found->second;
    throw std::invalid_argument(
        fmt::format("unknown {} \"{}\"; choose from {}", kind, name, fmt::join(known | std::views::keys, ", ")));
}

bool& FindSwitch(std::string_view service, std::string_view fault) {
    return Find(Find(AllServices(), service, "service"), fault, "fault");
}

}

void ServiceFaults::Declare(std::string_view service, std::vector<std::string> faults) {
    // `try_emplace` leaves existing entries alone, so declaring a service again adds new faults
    // and keeps the switches that are on.
    Switches& switches = AllServices().try_emplace(std::string(service), CommonSwitches()).first->second;
    for (std::string& fault : faults)
        switches.try_emplace(std::move(fault), false);
}

void ServiceFaults::Set(std::string_view service, std::string_view fault) {
    // "ok" is no switch of its own: it turns off the service's own switches, and those of
    // "network" still apply.
    if (fault != Ok) {
        FindSwitch(service, fault) = true;
        return;
    }
    for (bool& isOn : Find(AllServices(), service, "service") | std::views::values)
        isOn = false;
}

void ServiceFaults::Set(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not of the form NAME=FAULT", assignment));
    // Splits at the first '=': "remote-config=pending" has it at 13, giving "remote-config" and
    // "pending".
    Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

std::vector<std::pair<std::string, std::string>> ServiceFaults::Declared() {
    std::vector<std::pair<std::string, std::string>> declared;
    for (const auto& [service, switches] : AllServices()) {
        for (const std::string& fault : switches | std::views::keys)
            declared.emplace_back(service, fault);
    }
    return declared;
}

void ServiceFaults::ClearAll() {
    for (Switches& switches : AllServices() | std::views::values) {
        for (bool& isOn : switches | std::views::values)
            isOn = false;
    }
}

bool ServiceFaults::IsOn(std::string_view service, std::string_view fault) {
    const bool isCommon = fault == Slow || fault == Offline;
    // The service's own switch is looked up first, so a misspelt fault throws. "network" is asked
    // only about the common two, since a lookup of, say, "no-revenue" there would throw.
    return FindSwitch(service, fault) || (isCommon && FindSwitch(Network, fault));
}

}
