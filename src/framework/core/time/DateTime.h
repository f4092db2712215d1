#pragma once

#include "engine/content/Codec.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace com::Ostavel::HalcyraFramework {

/// The calendar's own numbering, which is stored in rule configs.
enum class EDayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day, in no particular zone. Authored as ISO 8601 text.
class DateTime {
public:
    static constexpr double SecondsPerDay = 86400;

    /// 1900-01-01 00:00, where timestamps begin.
    DateTime() = default;
    DateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, double second = 0);

    static DateTime FromTimestamp(double timestamp);
    static DateTime FromUnixTime(double unixTime);
    /// Reads "2027-01-15", optionally followed by "T09:30", seconds, a fraction and a zone. A time with an offset
    /// is moved to UTC. Anything else, and a date that does not exist, gives none.
    static std::optional<DateTime> Parse(std::string_view text);

    double Timestamp() const { return _timestamp; }
    double UnixTime() const;

    /// The midnight at which this day began.
    DateTime Date() const;
    double SecondsOfDay() const { return _timestamp - Date()._timestamp; }
    EDayOfWeek DayOfWeek() const;
    DateTime AddSeconds(double seconds) const { return FromTimestamp(_timestamp + seconds); }

    /// In the notation of FormatValue, as in "dd MMM yyyy".
    std::string ToString(std::string_view format) const;
    /// "2027-01-15T09:30:00Z".
    std::string ToIso() const;

    auto operator<=>(const DateTime&) const = default;

private:
    double _timestamp = 0;
};

}

template <>
struct com::Ostavel::Codec<com::Ostavel::HalcyraFramework::DateTime> {
    static void Read(HalcyraFramework::DateTime& value, const Data& data, const ReadContext&) {
        const auto parsed = HalcyraFramework::DateTime::Parse(data.AsText());
        if (!parsed)
            data.Fail("expected a date such as 2027-01-15 or 2027-01-15T09:30:00Z");
        value = *parsed;
    }
    static Data Write(const HalcyraFramework::DateTime& value) { return Data::Text(value.ToIso()); }
};
