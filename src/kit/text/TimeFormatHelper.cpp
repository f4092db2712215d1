/*
 * Joins numbers to translated unit names. FormatAsTime leaves splitting the duration to
 * BigNumbersHelper and passes it the formatters below, which meet in WithUnit and Suffix.
 */
#include "kit/text/TimeFormatHelper.h"

#include "engine/core/Math.h"
#include "engine/localization/Localization.h"
#include "framework/core/numbers/BigNumbersHelper.h"

namespace com::Ostavel {
namespace {

std::string Suffix(std::string_view unit, bool singular) {
    // "Days" with singular set looks up "TimeSuffix_Days_Singular".
    return Localization::Translate(Format("TimeSuffix_{0}_{1}", unit, singular ? "Singular" : "Plural"));
}

std::string WithUnit(int number, std::string_view unit) {
    // Only 1 is singular; 0 takes the plural like 2 does.
    return std::to_string(number) + Suffix(unit, number == 1);
}

}

std::string TimeFormatHelper::FormatAsTime(float seconds) {
    return HalcyraFramework::BigNumbersHelper::FormatAsTime(seconds, false, LocalizedDaysFormatHelper,
                                                            LocalizedHoursFormatHelper, LocalizedMinutesFormatHelper,
                                                            LocalizedSecondsFormatHelper, LocalizedSecondsFormatHelper);
}

std::string TimeFormatHelper::LocalizedDaysFormatHelper(int number) {
    return WithUnit(number, "Days");
}

std::string TimeFormatHelper::LocalizedHoursFormatHelper(int number) {
    return WithUnit(number, "Hours");
}

std::string TimeFormatHelper::LocalizedMinutesFormatHelper(int number) {
    return WithUnit(number, "Minutes");
}

std::string TimeFormatHelper::LocalizedSecondsFormatHelper(double number) {
    // Converted before the choice of suffix, so 1.9 is written as 1 with the singular. Numbers
    // beyond the range of int are held at its limits.
    return WithUnit(Saturate<int>(number), "Seconds");
}

std::string TimeFormatHelper::LocalizedSecondsWithDecimalsFormatHelper(float number) {
    // Keeps one decimal, and compares the number as given: 1 is written as 1.0 with the singular,
    // 1.5 takes the plural.
    return Format("{0:0.0}{1}", number, Suffix("Seconds", number == 1));
}

}
