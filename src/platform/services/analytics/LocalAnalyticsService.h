#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/analytics/IAnalyticsService.h"

namespace com::Ostavel {

/// The local service "analytics": one line in "analytics.log" for each event, user property and crash-report value.
/// Texts stand in quotes, and a double always shows its point.
class LocalAnalyticsService final : public IAnalyticsService, public LocalService {
public:
    LocalAnalyticsService();

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;

private:
    void RecordCrashValue(const std::string& key, const std::string& value);
    void SetLongLogAside() const;
    /// A full log goes to "analytics.old.log", over the one before, and a new one begins.
    bool SetLogAside() const override;
};

}
