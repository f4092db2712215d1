/*
 * Checks how numbers and dates are formatted, how patterns are filled in, and how translated terms
 * are looked up. The formatting tests need no engine; the others share a fixture that mounts a
 * small file of English and Spanish texts, which they then translate, list or clash with. Faulty
 * texts have to be refused while they are being mounted, with the file and line in the message.
 */
#include "engine/localization/Term.h"
#include "support/EngineTest.h"

namespace com::Ostavel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Format, WritesNumbers) {
    // Halves round away from zero, and by the decimal digits as written: the double nearest 1.005
    // lies slightly below it, yet 1.01 is expected. A value that rounds to zero loses its minus
    // sign.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {1.005, "F2", "1.01"},
        {99.96f, "0.0", "100.0"},
        {-0.04, "0.0", "0.0"},
        {0.006, "F2", "0.01"},
        {1e-9, "F1", "0.0"},
        {7, "00", "07"},
        {-123, "00", "-123"},
        {0, "0.00", "0.00"},
        {1.5, "0.##", "1.5"},
        {2.0, "0.##", "2"},
        {0.1 + 0.2, "", "0.3"},
        {1.1f, "", "1.1"},
        {1500.0, "", "1500"},
        {1e20, "", "1E+20"},
        {1e18, "F0", "1000000000000000000"},
        {UINT64_MAX, "", "18446744073709551615"},
        {std::nan(""), "F1", "NaN"},
    };
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(FormatValue(value, format), expected);
}

TEST(Format, FillsInOnePassAndLeavesWhatItCannotFill) {
    // Text put in by an argument is not scanned again, so the braces inside the arguments survive.
    EXPECT_EQ(Format("{1}/{0}/{1}", "{1}", "{0}"), "{0}/{1}/{0}");
    // Doubled braces become single ones, and a placeholder without an argument stays as it stands.
    EXPECT_EQ(Format("{{0}} {2} {} {-1} {{{0}}} { {0", 5), "{0} {2} {} {-1} {5} { {0");
    const FormatParameter parameters[] = {{"A", "{B}"}, {"B", "b"}};
    EXPECT_EQ(FillPattern("{A} {B} {C}", {}, parameters), "{B} b {C}");
}

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        Content::MountText("a.texts.yaml", R"(
Wait: {en: "Wait {0:0.0}s", es: "Espera {0:0.0} s"}
Month_3: {en: Mar, es: mar}
Talk/Common/Rain: {en: Rain, es: Lluvia}
Talk/Common/Fog: {en: Fog, es: Niebla}
Talk/Common/Rare/Snow: {en: Snow, es: Nieve}
Talk/Commoner/Mud: {en: Mud, es: Barro}
)");
    }
};

TEST_F(LocalizationTest, FollowsOnlyRealChangesOfLanguage) {
    std::vector<std::string> seen;
    Localization::OnLocalizeEvent.Subscribe(nullptr, [&] { seen.push_back(Localization::Translate("Wait", 2)); });
    // Only the second and the last name change the language, so the event fires twice.
    for (const char* name : {"English", "Spanish", "Spanish", "spanish", "French", "English"})
        Localization::SetCurrentLanguage(name);
    EXPECT_THAT(seen, ElementsAre("Espera 2.0 s", "Wait 2.0s"));
}

TEST_F(LocalizationTest, ListsOneCategory) {
    // Snow is one level deeper and Mud only shares the prefix, so neither is listed. The result is
    // sorted, not in file order.
    EXPECT_THAT(Localization::Terms("Talk/Common"), ElementsAre("Talk/Common/Fog", "Talk/Common/Rain"));
}

TEST_F(LocalizationTest, WritesDates) {
    using namespace std::chrono;
    const auto moment = sys_days(2025y / March / 7) + 8h + 5min + 9s;
    EXPECT_EQ(Format("{0:MMM d, yyyy}", moment), "Mar 7, 2025");
    // The backslash keeps a slash literal, and a single H does not pad the hour.
    EXPECT_EQ(FormatValue(moment, "yyyy\\/MM\\/dd - H:mm:ss"), "2025/03/07 - 8:05:09");
}

TEST_F(LocalizationTest, ReportsUnknownTerms) {
    std::string log;
    Diagnostics::Redirect([&](std::string_view line) { log += line; });
    EXPECT_EQ(Localization::Translate("Nothing"), "Nothing");
    // Detaches the lambda before the local log that it refers to goes away.
    Diagnostics::Redirect({});
    EXPECT_THAT(log, HasSubstr("Nothing"));
    EXPECT_THROW(Read<Term>(Data::Text("Nothing")), DataError);
}

TEST_F(LocalizationTest, RefusesFaultyTexts) {
    // Wait clashes with the fixture's own text. In the third case the unquoted comma ends the
    // value, so the second "well" is read as a language.
    const std::pair<const char*, const char*> cases[] = {
        {"Wait: {en: a, es: b}", "twice"},
        {"New: {en: a}", "es"},
        {"New: {en: Well, well, es: b}", "unknown language"},
        {"New: {en: '{0}', es: '{1}'}", "placeholders"},
    };
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { Content::MountText("b.texts.yaml", faulty.first); },
                    ThrowsMessage<DataError>(testing::AllOf(HasSubstr("b.texts.yaml:1"), HasSubstr(faulty.second))));
    }
}

}
}
