#pragma once

#include <string>

namespace com::Ostavel {

/// Writes a count of days, hours, minutes or seconds with its unit in the player's language. Any space between the two
/// belongs to the unit's text.
class TimeFormatHelper {
public:
    /// A duration's two largest units, as in "2 hours 14 minutes".
    static std::string FormatAsTime(float seconds);

    // The unit formatters that `BigNumbersHelper::FormatAsTime` takes.
    static std::string LocalizedDaysFormatHelper(int number);
    static std::string LocalizedHoursFormatHelper(int number);
    static std::string LocalizedMinutesFormatHelper(int number);
    /// Drops the fraction.
    static std::string LocalizedSecondsFormatHelper(double number);
    static std::string LocalizedSecondsWithDecimalsFormatHelper(float number);
};

}
