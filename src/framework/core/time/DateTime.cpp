/*
 * Converts between calendar text and timestamps held as seconds in UTC. Parse walks the text once
 * with a Scanner, whose methods consume characters from the front and record a failure in valid
 * rather than stopping, so the numbers count only after the final check. Days are whole multiples
 * of SecondsPerDay, which Date and DayOfWeek rely on.
 */
#include "framework/core/time/DateTime.h"

#include "engine/core/Math.h"
#include "engine/localization/Format.h"

#include <chrono>

namespace com::Ostavel::HalcyraFramework {
namespace {

// Timestamps count from the start of 1900, 25567 days before 1970, and this is that distance in
// seconds.
constexpr double UnixEpoch = 2208988800;

std::chrono::year_month_day CalendarDate(int year, unsigned month, unsigned day) {
    return {std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
}

/// Takes the fields of a date off the front of a text.
struct Scanner {
    bool Take(char mark) {
        const bool found = rest.starts_with(mark);
        rest.remove_prefix(found);
        return found;
    }

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    int Number(int digits, int max) {
        int number = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1))
            number = number * 10 + (rest.front() - '0');
        // The digit count is exact: "7" where two digits are expected leaves one over and fails.
        valid = valid && digits == 0 && number <= max;
        return number;
    }

    int NumberAfter(char mark, int max) {
        valid = valid && Take(mark);
        return Number(2, max);
    }

    double TimeOfDay() {
        double seconds = Number(2, 23) * 3600;
        seconds += NumberAfter(':', 59) * 60;
        if (Take(':'))
            seconds += Number(2, 59);
        if (Take('.')) {
            // Takes digits for as long as they come: .25 adds 2 tenths and 5 hundredths.
            for (double place = 0.1; AtDigit(); place /= 10)
                seconds += place * Number(1, 9);
        }
        return seconds;
    }

    double ZoneOffset() {
        const int sign = Take('Z') ? 0 : Take('+') ? 1 : Take('-') ? -1 : 0;
        if (sign == 0)
            return 0;
        const int hours = Number(2, 23);
        // The colon and the minutes are optional, so +02, +0230 and +02:30 all parse, the last two
        // as 9000 seconds.
        const int minutes = Take(':') || AtDigit() ? Number(2, 59) : 0;
        return sign * (hours * 3600 + minutes * 60);
    }

    std::string_view rest;
    bool valid = true;
};

}

DateTime::DateTime(int year, unsigned month, unsigned day, int hour, int minute, double second) {
    const auto days = std::chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
    _timestamp = UnixEpoch + static_cast<double>(days) * SecondsPerDay + hour * 3600.0 + minute * 60.0 + second;
}

DateTime DateTime::FromTimestamp(double timestamp) {
    DateTime dateTime;
    dateTime._timestamp = timestamp;
    return dateTime;
}

DateTime DateTime::FromUnixTime(double unixTime) {
    return FromTimestamp(unixTime + UnixEpoch);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner{text};
    const int year = scanner.Number(4, 9999);
    const unsigned month = scanner.NumberAfter('-', 12);
    const unsigned day = scanner.NumberAfter('-', 31);
    double seconds = 0;
    if (scanner.Take('T') || scanner.Take(' ')) {
        seconds = scanner.TimeOfDay();
        // Brings local time to UTC: 10:00+02:00 gives 36000 - 7200 = 28800, which is 08:00.
        seconds -= scanner.ZoneOffset();
    }
    // The calendar check refuses a date such as 30 February, which passes the range checks above.
    if (!scanner.valid || !scanner.rest.empty() || !CalendarDate(year, month, day).ok())
        return std::nullopt;
    return DateTime(year, month, day).AddSeconds(seconds);
}

double DateTime::UnixTime() const {
    return _timestamp - UnixEpoch;
}

DateTime DateTime::Date() const {
    return FromTimestamp(std::floor(_timestamp / SecondsPerDay) * SecondsPerDay);
}

EDayOfWeek DateTime::DayOfWeek() const {
    // Timestamps begin on a Monday.
    const int daysPastMonday = Saturate<int>(std::floor(_timestamp / SecondsPerDay)) % 7;
    // Maps Monday's 0 to 1 and Sunday's 6 to 0. Adding 8 rather than 1 keeps the sum positive for
    // the negative remainders of days before the first Monday.
    return static_cast<EDayOfWeek>((daysPastMonday + 8) % 7);
}

std::string DateTime::ToString(std::string_view format) const {
    // A damaged save can hold any number; the calendar has the years 1 to 9999.
    const double unixTime = std::clamp(UnixTime(), DateTime(1, 1, 1).UnixTime(), DateTime(10000, 1, 1).UnixTime() - 1);
    const std::chrono::seconds seconds(Saturate<std::int64_t>(std::floor(unixTime)));
    return FormatValue(std::chrono::sys_seconds(seconds), format);
}

// Fractions of a second are dropped by the floor in ToString.
std::string DateTime::ToIso() const {
    return ToString("yyyy-MM-dd\\THH:mm:ss\\Z");
}

}
