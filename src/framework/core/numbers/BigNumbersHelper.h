#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace com::Ostavel::HalcyraFramework {

/// Writes one unit of a duration: 3 as "3h".
using TimeFormatHandler = std::function<std::string(int)>;
using FloatTimeFormatHandler = std::function<std::string(float)>;

/// Turns huge amounts and long durations into texts a player can read at a glance.
class BigNumbersHelper {
public:
    /// How many decimals a number is written with.
    enum Format { F0, F1, F2 };

    // Amounts. Colours are rich-text colours such as "#FFD24A"; an empty one adds no tag.

    /// Three figures and a suffix for each step of a thousand: "12.3K", "1.00M", then "B", "T", "aa", "ab" and so on.
    static std::string FormatWithSuffix(double value, bool showDecimals = false, std::string_view suffixHexColor = {},
                                        std::string_view valueHexColor = {});
    /// `smallFormat` is for values that it rounds to below a thousand. Without a `largeFormat` the others keep three
    /// figures as they are rounded: 9,996 is "10.0K" and 999,600 "1.00M".
    static std::string FormatWithSuffixDecimals(double value, Format smallFormat,
                                                std::optional<Format> largeFormat = {},
                                                std::string_view suffixHexColor = {},
                                                std::string_view valueHexColor = {});
    /// All the digits and no suffix. Halves round away from zero, and there is no "-0".
    static std::string FormatFixed(double value, Format format);

    /// The mark between a number's whole part and its decimals; a point until start-up sets the device's.
    static void SetDecimalSeparator(char separator);

    // Durations, in seconds.

    /// The two largest units: "1d 4h", "5m 12s", or "42.5s" below a minute. An empty formatter takes its default.
    static std::string
    FormatAsTime(float value, bool showMinorZeros = false, const TimeFormatHandler& daysFormatter = {},
                 const TimeFormatHandler& hoursFormatter = {}, const TimeFormatHandler& minsFormatter = {},
                 const TimeFormatHandler& secsFormatter = {}, const FloatTimeFormatHandler& onlySecsFormatter = {});
    /// "hh:mm:ss" or "hh:mm"; the hours go on past 24.
    static std::string FormatAsDigitalTime(double value, bool showSeconds = true);

    // The fill of progress bars.

    static float GetProgress(double current, double total) { return static_cast<float>(current / total); }
    /// Splits a value into a base of at most 10 and a power of ten. A value that is not finite has exponent 0.
    static void GetBaseExp10(double value, float& valueBase, int& valueExp10);
    /// Progress in orders of magnitude.
    static float GetBaseExp10Progress(double current, double total);
};

}
