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

// Months of play must not fill the disk: the two logs together hold at most twice the limit of one, which the writer
// keeps each to, and a start sets a log past half of it aside.
void LocalAnalyticsService::SetLongLogAside() const {
    const std::size_t longestLog = Files::LimitOf(File(".log")) / 2;
    // Measured by what it holds, as the start's check has just read it whole: a size that the disk tells may lie.
    if (const std::optional<Bytes> log = Files::ReadIfPresent(File(".log")); log && log->size() > longestLog)
        SetLogAside();
}

bool LocalAnalyticsService::SetLogAside() const {
    return WarnOnFailure(File(".log"), [&] { Files::Rename(File(".log"), File(".old.log")); });
}

}
