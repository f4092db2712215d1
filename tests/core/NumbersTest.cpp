/*
 * Pins the text that amounts and durations are shown as, the splitting of a number into base and
 * exponent, and the results of equations. The formatting checks call static functions directly,
 * while the equation checks run on the GameTest fixture. There an equation is authored as YAML,
 * wrapped in an EquationConfig, which keeps a type name and JSON data, and rebuilt from these by
 * Get, which must refuse bad holders with DataError.
 */
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/core/persistence/Record.h"
#include "framework/core/rules/IEquation.h"
#include "framework/core/rules/IReward.h"
#include "support/GameTest.h"
#include "support/Rules.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using Numbers = BigNumbersHelper;
constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(BigNumbers, ShortensAmounts) {
    // Positive amounts keep three digits once they have a letter, while negative ones keep two
    // decimals: 123456 gives 123K, but -123456 gives -123.46K. After T the letters run in pairs,
    // one per factor of 1000, so 1e15 is aa and 1e93, 26 steps later, is ba. A value that rounds
    // to zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {999, "999"},          {1000, "1.00K"},  {1005, "1.01K"},    {12345, "12.3K"},      {123456, "123K"},
        {999999.6, "1.00M"},   {1e6, "1.00M"},   {1e12, "1.00T"},    {1e15, "1.00aa"},      {1e18, "1.00ab"},
        {2e93, "2.00ba"},      {1e93, "1.00ba"}, {1.7e308, "170dt"}, {-999, "-999"},        {-1000, "-1.00K"},
        {-123456, "-123.46K"}, {2.5, "3"},       {-0.4, "0"},        {std::nan(""), "NaN"}, {-Infinity, "-Infinity"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Numbers::FormatWithSuffix(value), text);

    EXPECT_EQ(Numbers::FormatWithSuffix(999, true), "999.00");
    // The first colour goes to the letter and the second to the number; without a letter, its tag
    // is left out too.
    EXPECT_EQ(Numbers::FormatWithSuffix(1500, true, "#111", "#222"), "<color=#222>1.50</color><color=#111>K</color>");
    EXPECT_EQ(Numbers::FormatWithSuffix(15, false, "#111", "#222"), "<color=#222>15</color>");
    // The separator stays set for later calls, so this comes after the checks that expect a point.
    Numbers::SetDecimalSeparator(',');
    EXPECT_EQ(Numbers::FormatWithSuffixDecimals(1500, Numbers::F0, Numbers::F1), "1,5K");
}

TEST(BigNumbers, RoundBeforeChoosingTheLetterAndTheDecimals) {
    // Each value rounds up to the next number of digits, or the next letter, in what is shown.
    const std::tuple<double, bool, const char*> cases[] = {
        {999.4, false, "999"},         {999.5, false, "1.00K"},       {999.994, true, "999.99"},
        {999.995, true, "1.00K"},      {9994, false, "9.99K"},        {9995, false, "10.0K"},
        {99949, false, "99.9K"},       {99950, false, "100K"},        {999499, false, "999K"},
        {999500, false, "1.00M"},      {999990, false, "1.00M"},      {999.5e9, false, "1.00T"},
        {999.5e12, false, "1.00aa"},   {999.5e15, false, "1.00ab"},   {999.6e90, false, "1.00ba"},
        {9.9996e305, false, "1.00dt"}, {9.9996e306, false, "10.0dt"}, {1.7976931348623157e308, false, "180dt"},
        {-999.5, false, "-1.00K"},     {-999.995, true, "-1.00K"},    {-999999, false, "-1.00M"},
        {-9999.99, false, "-10.00K"},
    };
    // Both choices depend on the rounded value. 9995 is 9.995K, which rounds to 10.00 and so has
    // two whole digits and room for one decimal: 10.0K. 999500 rounds to 1000K and moves on to
    // 1.00M.
    for (const auto& [value, showDecimals, text] : cases)
        EXPECT_EQ(Numbers::FormatWithSuffix(value, showDecimals), text) << value;
    // The first format serves amounts without a letter, the second those with one. It also decides
    // the rounding: 999.6K without decimals becomes 1000K, hence 1M.
    EXPECT_EQ(Numbers::FormatWithSuffixDecimals(999600, Numbers::F0, Numbers::F0), "1M");
    EXPECT_EQ(Numbers::FormatWithSuffixDecimals(999960, Numbers::F0, Numbers::F1), "1.0M");
    EXPECT_EQ(Numbers::FormatWithSuffixDecimals(99.96, Numbers::F1), "100.0");
}

TEST(BigNumbers, ShowsTheTwoLargestUnitsOfADuration) {
    // The brief form drops the second unit only when nothing at all remains: 120 gives 2m, but
    // 60.5 leaves half a second and gives 1m 0s. Below a minute one decimal is shown, and 59.97
    // rounds to 60.0s without turning into a minute. Negative time counts as zero.
    const std::tuple<float, const char*, const char*> cases[] = {
        {-5, "0s", "0s"},          {42.5f, "42.5s", "42.5s"}, {59.97f, "60.0s", "60.0s"}, {60.5f, "1m 0s", "1m 0s"},
        {61, "1m 1s", "1m 1s"},    {120, "2m", "2m 0s"},      {3600, "1h", "1h 0m"},      {3661, "1h 1m", "1h 1m"},
        {90000, "1d 1h", "1d 1h"}, {86400, "1d", "1d 0h"},
    };
    for (const auto& [seconds, brief, withZeros] : cases) {
        EXPECT_EQ(Numbers::FormatAsTime(seconds), brief);
        EXPECT_EQ(Numbers::FormatAsTime(seconds, true), withZeros);
    }
    EXPECT_EQ(Numbers::FormatAsTime(3661, false, {}, [](int hours) { return fmt::format("{} hr", hours); }), "1 hr 1m");
    // Without seconds, 3725 is one hour and two minutes. Hours don't wrap into days, so 90005
    // starts with 25.
    EXPECT_EQ(Numbers::FormatAsDigitalTime(3725, false), "01:02");
    EXPECT_EQ(Numbers::FormatAsDigitalTime(90005), "25:00:05");
}

TEST(BigNumbers, SplitsOffPowersOfTen) {
    // Ten itself is not split, so a base may be 10: 100 gives 10 and 1, not 1 and 2. Infinity
    // comes back whole with exponent 0.
    const std::tuple<double, float, int> cases[] = {
        {10, 10, 0}, {100, 10, 1}, {2.5e40, 2.5f, 40}, {Infinity, Infinity, 0}};
    for (const auto& [value, base, exponent] : cases) {
        std::pair<float, int> split;
        Numbers::GetBaseExp10(value, split.first, split.second);
        EXPECT_EQ(split, std::pair(base, exponent)) << value;
    }
}

using Equations = GameTest;

TEST_F(Equations, GiveTheSameResultsAuthoredAndStored) {
    const std::string prices = "{startingCost: 10, factorMultCost: 1.5}";
    const std::string exchange = "{baseMultiplier: 2, divisorValue: 100}";
    // Results may be rounded: 5 + 3 * 0.5 is 6.5 and gives 6. List positions count from 0 and are
    // held within the list; a missing integer key gives 1. Tables with thresholds take the highest
    // key reached, or 0 below the first. Three generators from level 2 cost 22.5 + 33.75 + 50.625
    // = 106.875, so 106.8 buys only two.
    const std::pair<std::string, std::vector<std::pair<Variables, double>>> cases[] = {
        {"7.5", {{{}, 7.5}}},
        {"LinearEquation: {baseValue: 5, levelMultiplier: 0.5}", {{3, 6}, {4, 7}, {{}, 5}}},
        {"ListEquation: {list: [1, 2, 4]}", {{1, 2}, {7, 4}, {-3, 1}}},
        {"IntFloatDictionaryEquation: {intFloatPairings: {10: 2.5}}", {{10, 2.5}, {11, 1}, {10.9, 2.5}}},
        {"DoubleIntDictionaryEquation: {intFloatPairings: {10: 1, 50: 2, 100: 3}}",
         {{5, 0}, {49.9, 1}, {50, 2}, {1e9, 3}}},
        {"MultipleEquation: {levelEquations: {25: {LinearEquation: {levelMultiplier: 2}}, 1: 9}}",
         {{0, 0}, {24, 9}, {30, 60}}},
        {"GeneratorCostEquation: " + prices, {{2, 22.5}, {{2, 3}, 106.875}, {{2, 0}, 0}}},
        {"GeneratorMaxUpgradeEquation: " + prices, {{{2, 56.25}, 2}, {{2, 106.8}, 2}, {{2, 1000}, 7}, {{2, 0}, 0}}},
        {"Exchange2PrestigeCurrencyEquation: " + exchange, {{{0, 1e6}, 200}}},
        {"Prestige2ExchangeCurrencyEquation: " + exchange, {{{0, 200}, 1e6}}},
    };
    for (const auto& [yaml, results] : cases) {
        const auto authored = Authored<IEquation>(yaml);
        // The second equation is rebuilt from the holder's stored text, so a field lost in storing
        // shows up as a different result.
        for (const auto& equation : {authored, EquationConfig(authored).Get()}) {
            for (const auto& [variables, result] : results)
                EXPECT_EQ(equation->Calc(variables), result) << yaml << " at " << variables[0];
        }
    }
}

TEST_F(Equations, AreStoredUnderStableNamesAndKeys) {
    const EquationConfig holder(
        Authored<IEquation>("IntFloatDictionaryEquation: {intFloatPairings: {50: 2, 10: 0.5}}"));
    EXPECT_EQ(holder.type, "com.Ostavel.HalcyraFramework.IntFloatDictionaryEquationConfig");
    // Pairs are stored as a list in their authored order, not sorted by key.
    EXPECT_EQ(holder.data, R"({"intFloatPairings":[{"key":50,"value":2},{"key":10,"value":0.5}]})");
    // An empty holder is an array of two nils. One with a single field still decodes, but isn't
    // valid.
    EXPECT_EQ(EncodeRecord(RewardConfig()), "\x92\xc0\xc0");
    EXPECT_FALSE(DecodeRecord<RewardConfig>("\x91\xa1x")->IsValid());
}

TEST_F(Equations, RefuseFaultyHolders) {
    const auto holder = [](const std::string& type, std::string data) {
        EquationConfig config;
        config.type = "com.Ostavel.HalcyraFramework." + type + "Config";
        config.data = std::move(data);
        return config;
    };
    // Unknown members are ignored, and the absent multiplier counts as 0.
    EXPECT_EQ(holder("LinearEquation", R"({"baseValue": 3, "later": true})").Get()->Calc(5), 3);

    // Besides wrong types, these cover empty text, an array for an object, text for a number, a
    // missing list, a repeated key and an entry without its value.
    const std::pair<const char*, const char*> faulty[] = {
        {"Unknown", "{}"},
        {"MultipleRewards", "{}"},
        {"LinearEquation", ""},
        {"LinearEquation", "[1]"},
        {"LinearEquation", R"({"baseValue": "much"})"},
        {"ListEquation", "{}"},
        {"IntFloatDictionaryEquation", R"({"intFloatPairings": [{"key": 1}, {"key": 1}]})"},
        {"MultipleEquation", R"({"levelEquations": [{"key": 1}]})"},
    };
    for (const auto& [type, data] : faulty)
        EXPECT_THROW(holder(type, data).Get(), DataError) << type << data;

    // Escapes written as \u005c keep a deep nest of holders small.
    std::string nest = "{}";
    // Each round puts the previous JSON, escaped, into the data of a new holder. An escape keeps a
    // single backslash, so it grows by five characters a round, where doubled backslashes would
    // grow exponentially.
    for (int depth = 0; depth < 40; ++depth) {
        std::string escaped;
        for (const char letter : nest)
            escaped += letter == '\\' ? "\\u005c" : letter == '"' ? "\\u0022" : std::string(1, letter);
        nest = R"({"levelEquations":[{"value":{"type":")" + *holder("MultipleEquation", "").type + R"(","data":")" +
               escaped + "\"}}]}";
        // Four levels must load, which shows that the nest is well formed and that the refusal of
        // forty is due to depth.
        if (depth == 3) {
            EXPECT_NO_THROW(holder("MultipleEquation", nest).Get());
        }
    }
    EXPECT_THROW(holder("MultipleEquation", nest).Get(), DataError);
}

}
}
