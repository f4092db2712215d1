/*
 * Turns large numbers and durations into short display text. Suffixed numbers are divided by 1000
 * until the rounded value stays below 1000, and `FormatFixed` prints them with the same rounding,
 * so suffix and digits agree. The decimal separator is one setting for the whole process.
 * `GetBaseExp10` splits a number into base and exponent, from which progress is measured by orders
 * of magnitude.
 */
#include "framework/core/numbers/BigNumbersHelper.h"

#include "engine/core/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace com::Ostavel::HalcyraFramework {
namespace {

char decimalSeparator = '.';

std::string Colored(std::string text, std::string_view color) {
    return color.empty() ? text : fmt::format("<color={}>{}</color>", color, text);
}

/// Step 0 is thousands. The largest double reaches "dt", so two letters are enough.
std::string Suffix(int step) {
    constexpr std::string_view named = "KMBT";
    constexpr int letters = 26;
    // Step 3 is "T", step 4 gives 0 and so "aa", and step 30 gives 26 and so "ba".
    const int lettered = step - static_cast<int>(named.size());
    if (lettered < 0)
        return {named[step]};
    return {static_cast<char>('a' + lettered / letters), static_cast<char>('a' + lettered % letters)};
}

/// The value as `format` shows it.
double Rounded(double value, BigNumbersHelper::Format format) {
    // Written as a negation so that NaN, for which the comparison is false, comes back unchanged,
    // as do values from 1e12 up.
    if (!(std::abs(value) < 1e12))
        return value;
    // A decimal half such as 1.005 may be stored a hair too low; the nudge lets it round as it reads.
    constexpr double nudge = 1 + 4 * std::numeric_limits<double>::epsilon();
    // The format is the index here and the number of decimals in `FormatFixed`, so its values must
    // run 0, 1, 2.
    constexpr double scales[] = {1, 10, 100};
    value = std::round(value * scales[format] * nudge) / scales[format];
    // Not "-0".
    return value == 0 ? 0 : value;
}

std::string Unit(float count, const TimeFormatHandler& formatter, char letter) {
    return formatter ? formatter(Saturate<int>(count)) : fmt::format("{}{}", Saturate<int>(count), letter);
}

}

std::string BigNumbersHelper::FormatWithSuffix(double value, bool showDecimals, std::string_view suffixHexColor,
                                               std::string_view valueHexColor) {
    // The empty large format asks for three figures in all: "1.23K", "12.3K", "123K".
    return FormatWithSuffixDecimals(value, showDecimals ? F2 : F0, {}, suffixHexColor, valueHexColor);
}

std::string BigNumbersHelper::FormatWithSuffixDecimals(double value, Format smallFormat,
                                                       std::optional<Format> largeFormat,
                                                       std::string_view suffixHexColor,
                                                       std::string_view valueHexColor) {
    // Infinity stays infinite however often it is divided, so the loop below would never end for
    // it.
    if (!std::isfinite(value))
        return FormatFixed(value, smallFormat);

    // The letter and the decimals follow what is shown, so 999,990 reads "1.00M" rather than "1000K".
    const auto threeFigures = [](double shown) { return shown >= 100 ? F0 : shown >= 10 ? F1 : F2; };
    for (int step = -1;; ++step, value /= 1000) {
        if (std::abs(value) >= 1000)
            continue;
        Format format = step < 0 ? smallFormat : largeFormat.value_or(threeFigures(value));
        double shown = Rounded(value, format);
        // Rounding can add a digit: 9,996 is 9.996 at step 0, shows as 10.00 with two decimals,
        // and so becomes "10.0K".
        if (step >= 0 && !largeFormat && threeFigures(shown) != format) {
            format = threeFigures(shown);
            shown = Rounded(value, format);
        }
        // With no decimals 999.6 would show as 1000, so it moves on one step and reads "1.00K".
        if (std::abs(shown) >= 1000)
            continue;
        const std::string text = Colored(FormatFixed(value, format), valueHexColor);
        return step < 0 ? text : text + Colored(Suffix(step), suffixHexColor);
    }
}

std::string BigNumbersHelper::FormatFixed(double value, Format format) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";

    std::string text = fmt::format("{:.{}f}", Rounded(value, format), static_cast<int>(format));
    std::ranges::replace(text, '.', decimalSeparator);
    return text;
}

void BigNumbersHelper::SetDecimalSeparator(char separator) {
    decimalSeparator = separator;
}

std::string BigNumbersHelper::FormatAsTime(float value, bool showMinorZeros, const TimeFormatHandler& daysFormatter,
                                           const TimeFormatHandler& hoursFormatter,
                                           const TimeFormatHandler& minsFormatter,
                                           const TimeFormatHandler& secsFormatter,
                                           const FloatTimeFormatHandler& onlySecsFormatter) {
    // The negation sends NaN the same way as zero and negative values, to "0s" when there is no
    // formatter.
    if (!(value > 0))
        return Unit(0, secsFormatter, 's');

    // The smaller unit is left out at zero unless asked for: 3600 seconds gives "1h", or "1h 0m"
    // with `showMinorZeros`.
    const auto minor = [&](float count, const TimeFormatHandler& formatter, char letter) {
        return count > 0 || showMinorZeros ? " " + Unit(count, formatter, letter) : std::string();
    };
    const float minutes = std::floor(value / 60);
    const float hours = std::floor(value / 3600);
    const float days = std::floor(hours / 24);
    // At most two units appear: 90,061 seconds is 25 whole hours, so "1d 1h", and the rest is
    // dropped.
    if (days > 0)
        return Unit(days, daysFormatter, 'd') + minor(hours - days * 24, hoursFormatter, 'h');
    if (hours > 0)
        return Unit(hours, hoursFormatter, 'h') + minor(std::fmod(minutes, 60.f), minsFormatter, 'm');
    if (minutes > 0)
        return Unit(minutes, minsFormatter, 'm') + minor(value - minutes * 60, secsFormatter, 's');
    return onlySecsFormatter ? onlySecsFormatter(value) : FormatFixed(value, F1) + "s";
}

std::string BigNumbersHelper::FormatAsDigitalTime(double value, bool showSeconds) {
    // Only minutes and seconds wrap at 60; hours keep growing. 3725 seconds gives "01:02:05", and
    // 100 hours gives "100:00:00".
    const auto sixtieths = [](double count) { return Saturate<int>(std::fmod(std::floor(count), 60)); };
    const std::string text = fmt::format("{:02}:{:02}", Saturate<int>(std::floor(value / 3600)), sixtieths(value / 60));
    return showSeconds ? fmt::format("{}:{:02}", text, sixtieths(value)) : text;
}

void BigNumbersHelper::GetBaseExp10(double value, float& valueBase, int& valueExp10) {
    constexpr std::pair<double, int> strides[] = {{1e18, 18}, {1e12, 12}, {1e6, 6}, {1e3, 3}, {10, 1}};
    valueExp10 = 0;
    // Large strides come first to keep the divisions few: 2,500,000 takes one, for base 2.5 and
    // exponent 6. The comparison is strict, so 1000 ends as base 10 with exponent 2. Infinity is
    // left alone, as dividing it would never end.
    for (const auto& [divisor, exponent] : strides)
        for (; std::isfinite(value) && value > divisor; value /= divisor)
            valueExp10 += exponent;
    valueBase = static_cast<float>(value);
}

float BigNumbersHelper::GetBaseExp10Progress(double current, double total) {
    float base = 0;
    int currentExponent = 0;
    int totalExponent = 0;
    GetBaseExp10(current, base, currentExponent);
    GetBaseExp10(total, base, totalExponent);
    // Compares exponents only: 2,500 of 2,500,000 is 3 / 6, or 0.5.
    return static_cast<float>(currentExponent) / static_cast<float>(totalExponent);
}

}
