/*
 * Turns amounts of a currency into rich text. The format methods put the icon tag first and take
 * the number from BigNumbersHelper, either always through its suffix format or, in the Smart
 * variants, only from a given amount up. The icon tag and the colour code are built on first use
 * and kept in mutable members, so even these const methods can write to the object.
 */
#include "framework/production/economy/CurrencyModel.h"

#include "engine/render/Sprite.h"
#include "framework/core/numbers/BigNumbersHelper.h"

#include <fmt/format.h>

namespace com::Ostavel::HalcyraFramework::inline Economy {

void CurrencyModel::Describe(Type<CurrencyModel>& type) {
    type.Field("startingValue", &CurrencyModel::_startingValue)
        .Field("currencyType", &CurrencyModel::_currencyType)
        .Field("color", &CurrencyModel::_color)
        .Field("showDecimals", &CurrencyModel::_showDecimals)
        .Optional("sprite", &CurrencyModel::_sprite)
        .Optional("largeIcon", &CurrencyModel::_largeIcon);
}

const std::string& CurrencyModel::CurrencyPrefix() const {
    if (_currencyPrefix.empty())
        _currencyPrefix = fmt::format(R"(<sprite name="{}" tint="1">)", Key());
    return _currencyPrefix;
}

const std::string& CurrencyModel::CurrencyColorString() const {
    // Built once, so a colour changed after the first call would not show.
    if (_currencyColorString.empty()) {
        // Clamping keeps each channel to two digits, as 1.5 would otherwise give 383 and so "17F".
        // The colour (1, 0.76, 0.2) becomes 255, 194 and 51, hence "FFC233".
        for (const float channel : {_color.r, _color.g, _color.b})
            _currencyColorString += fmt::format("{:02X}", std::lround(Clamp01(channel) * 255));
    }
    return _currencyColorString;
}

std::string CurrencyModel::FormatWithColor(std::string_view text) const {
    return fmt::format("{}<color=#{}>{}</color>", CurrencyPrefix(), CurrencyColorString(), text);
}

std::string CurrencyModel::FormatCurrency(double value, bool showDecimals) const {
    return CurrencyPrefix() + BigNumbersHelper::FormatWithSuffix(value, showDecimals);
}

std::string CurrencyModel::FormatCurrencyWithColor(double value, bool showDecimals) const {
    return FormatWithColor(BigNumbersHelper::FormatWithSuffix(value, showDecimals));
}

std::string CurrencyModel::SmartFormat(double value, double minValueForSuffix) const {
    return CurrencyPrefix() + SmartNumber(value, minValueForSuffix);
}

std::string CurrencyModel::SmartFormatWithColor(double value, double minValueForSuffix) const {
    return FormatWithColor(SmartNumber(value, minValueForSuffix));
}

// The limit itself counts as large: with a limit of 1000, 999 is written out and 1000 goes to
// FormatWithSuffix.
std::string CurrencyModel::SmartNumber(double value, double minValueForSuffix) const {
    if (value >= minValueForSuffix)
        return BigNumbersHelper::FormatWithSuffix(value, _showDecimals);
    return BigNumbersHelper::FormatFixed(value, _showDecimals ? BigNumbersHelper::F2 : BigNumbersHelper::F0);
}

}
