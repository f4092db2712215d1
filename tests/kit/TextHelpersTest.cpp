/*
 * Checks text and scrolling helpers by their visible results: strings, fitted sizes, box sizes,
 * opened links and scroll offsets. The fixture registers the helper types before a test builds
 * nodes from YAML, since the markup names those types. Tests that measure a layout run frames
 * between a change and its check.
 */
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"
#include "kit/scrolling/RegisterScrolling.h"
#include "kit/text/RegisterTextHelpers.h"
#include "kit/text/TimeFormatHelper.h"
#include "platform/device/Device.h"
#include "support/TouchTest.h"

namespace com::Ostavel {
namespace {

class TextHelpersTest : public TouchTest {
protected:
    TextHelpersTest() { RegisterTextHelpers(); }
};

TEST_F(TextHelpersTest, DurationsFollowNumberAndLanguage) {
    Content::Mount(Content::DataFolder() / "content" / "localization");
    // 7260 seconds are 2 × 3600 + 60, and each unit picks its own singular or plural.
    EXPECT_EQ(TimeFormatHelper::FormatAsTime(7260), "2 hours 1 minute");
    // The fraction is dropped before the word is chosen: 1.7 becomes 1, hence the singular.
    EXPECT_EQ(TimeFormatHelper::FormatAsTime(1.7f), "1 second");
    EXPECT_EQ(TimeFormatHelper::LocalizedDaysFormatHelper(-1), "-1 days");
    // The decimal form stays plural even when it rounds to one: 1.04 gives "1.0 seconds".
    EXPECT_EQ(TimeFormatHelper::LocalizedSecondsWithDecimalsFormatHelper(1.04f), "1.0 seconds");
    Localization::SetCurrentLanguage("Spanish");
    EXPECT_EQ(TimeFormatHelper::FormatAsTime(86400), "1 día");
}

TEST_F(TextHelpersTest, AGroupSharesItsSmallestSizeAndMeasuresAgainInANewLanguage) {
    Content::MountText("a.texts.yaml", "Word: {en: Shop, es: Establecimiento}");
    const auto texts = Build(R"(
children:
  A: {size: [150, 30], Text: {term: Word}, TextGroupSize: {groupName: Tabs}}
  B: {size: [150, 26], Text: {text: B}, TextGroupSize: {groupName: Tabs}}
  C: {size: [150, 28], Text: {text: C}, TextGroupSize: {groupName: Other}})")
                           .GetAllInChildren<Text>();
    RunFrames(3);
    // A alone could fill its height of 30, but it shares a group with B, whose box allows only 26.
    // C is in another group and keeps its 28.
    EXPECT_NEAR(texts[0]->FittedFontSize(), 26, 0.2);
    EXPECT_NEAR(texts[2]->FittedFontSize(), 28, 0.2);

    Localization::SetCurrentLanguage("Spanish");
    RunFrames(4);
    // The longer Spanish word has to shrink to fit A's width of 150. B's own text is unchanged, so
    // a size below 25 can only come from the group.
    EXPECT_LT(texts[1]->FittedFontSize(), 25);
    EXPECT_FALSE(texts[0]->Overflows());
}

TEST_F(TextHelpersTest, ABoxFollowsItsTextWithinLimits) {
    Node& node = Build("{size: [10, 44], Text: {}, TextLength: {}}");
    // The one letter is as wide as its mspace value. 20 is raised to the lower limit of 50, 90 is
    // taken as it is, and 400 is cut to the upper limit of 180.
    for (const auto& [text, width] : {std::pair("<mspace=20>a", 50), {"<mspace=90>a", 90}, {"<mspace=400>a", 180}}) {
        node.Get<Text>()->SetText(text);
        RunFrames();
        EXPECT_EQ(node.Size(), (Vector2{static_cast<float>(width), 44}));
    }
}

TEST_F(TextHelpersTest, OnlyATapOnTheLinkOpensIt) {
    std::vector<std::string> opened;
    Device::OnUrlOpened.Subscribe(nullptr, [&](std::string_view url) { opened.emplace_back(url); });
    Build(R"(
Canvas: {}
children:
  Terms: {size: 400, Text: {text: '<mspace=100>a<link="https://a.example">b'}, TextLink: {}})");
    // Each letter is 100 wide and the pair is centred, so 50 to the left hits the plain "a" and 50
    // to the right the linked "b".
    Tap(ScreenSize / 2 - Vector2{50, 0});
    Tap(ScreenSize / 2 + Vector2{50, 0});
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example"));
}

TEST_F(TextHelpersTest, ANestedListLeavesCrossDragsToItsParent) {
    RegisterScrolling();
    // Inertia is off in both lists, so nothing glides on after a drag and the offsets can be
    // compared exactly.
    Node& outer = Build(R"(
Canvas: {}
ScrollView: {content: Pages, horizontal: true, vertical: false, inertia: false}
children:
  Pages:
    size: [4000, 1920]
    CombinedScrollRect: {content: Rows, inertia: false}
    children: {Rows: {size: 4000, TouchArea: {}}})");
    const auto offsets = [&] {
        return Vector2{outer.Find("Pages")->AnchoredPosition().x, outer.Find("Pages/Rows")->AnchoredPosition().y};
    };

    Drag({200, 900}, {600, 1000});
    const Vector2 afterSideways = offsets();
    EXPECT_GT(afterSideways.x, 300);
    EXPECT_EQ(afterSideways.y, 0);

    // 300 across and 400 down counts as vertical, so Rows moves and Pages must keep the exact
    // offset of the first drag.
    Drag({200, 900}, {500, 1300});
    EXPECT_EQ(offsets().x, afterSideways.x);
    EXPECT_GT(offsets().y, 300);
}

}
}
