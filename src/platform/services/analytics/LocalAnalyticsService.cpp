#include "platform/services/analytics/LocalAnalyticsService.h"

#include "engine/core/Time.h"
#include "platform/device/CrashReport.h"
#include "platform/files/Files.h"
#include "platform/services/DateText.h"

#include <fmt/format.h>

namespace com::Ostavel {
namespace {

struct Spelling {
    std::string operator()(std::string_view text) const { return ToJson(std::string(text)); }
    std::string operator()(std::int64_t whole) const { return std::to_string(whole); }
    std::string operator()(double real) const { return fmt::format("{:#}", real); }
};

std::string Line(std::string_view kind, std::string_view name) {
    return fmt::format("{} {} {}", DateText(Time::Utc()), kind, name);
}

}

LocalAnalyticsService::LocalAnalyticsService() : LocalService("analytics") {
    SetLongLogAside();
    for (const auto& [key, value] : CrashReport::Metadata())
        RecordCrashValue(key, value);
    CrashReport::OnMetadataSet.Subscribe(this, &LocalAnalyticsService::RecordCrashValue);
}

void LocalAnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    std::string line = Line("event", name);
    for (const AnalyticsParameter& parameter : parameters)
        line += ' ' + parameter.name + '=' + std::visit(Spelling(), parameter.value);
    Record(std::move(line));
}

void LocalAnalyticsService::SetUserProperty(std::string_view key, std::string_view value) {
    Record(Line("property", key) + '=' + Spelling()(value));
}

void LocalAnalyticsService::RecordCrashValue(const std::string& key, const std::string& value) {
    Record(Line("crash-report", key) + '=' + Spelling()(value));
}

// Months of play must not fill the disk.
void LocalAnalyticsService::SetLongLogAside() const {
    constexpr std::uintmax_t longestLog = 2 << 20;
    std::error_code error;
    if (std::filesystem::file_size(File(".log"), error) > longestLog && !error)
        WarnOnFailure(File(".log"), [&] { Files::Rename(File(".log"), File(".old.log")); });
}

}
