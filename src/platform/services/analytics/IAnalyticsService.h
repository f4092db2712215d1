#pragma once

#include "platform/services/Services.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace com::Ostavel {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Collects what players do. It takes everything at once, online or not, and never answers.
class IAnalyticsService {
public:
    // The service's standard event for a change of screen, and its parameters.
    static constexpr const char* ScreenViewEvent = "screen_view";
    static constexpr const char* ScreenNameParameter = "screen_name";
    static constexpr const char* ScreenClassParameter = "screen_class";

    virtual ~IAnalyticsService() = default;

    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
};

}
