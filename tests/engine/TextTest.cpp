/*
 * Checks text from the parser up to the laid-out component. The first cases call RichText::Parse
 * and MeasureDistanceField directly and compare single characters or bytes. The TextTest cases
 * build a node through Make, then read sizes, characters and links back from its Text. Several of
 * them keep changing one Text, so a later expectation rests on the calls before it.
 */
#include "engine/text/Text.h"
#include "engine/text/DistanceField.h"
#include "support/EngineTest.h"

#include <random>

namespace com::Ostavel {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// With a base size of 40, 1.5em gives 60, and closing the inner size=20 returns c to 60. The
// surplus closing size tag is swallowed without being shown and leaves d at the base 40.
TEST(RichText, TagsNestAndClose) {
    const RichText text = RichText::Parse("<size=1.5em><color=#ff0000>a<color=#0000ff><size=20>b</size></color>c"
                                          "</color></size></size>d<voffset=-20><s color=#0000ff>e</s></voffset>f",
                                          40);
    const auto& c = text.characters;
    ASSERT_EQ(text.PlainText(), "abcdef");
    EXPECT_EQ(std::tuple(c[0].size, c[1].size, c[2].size, c[3].size), std::tuple(60, 20, 60, 40));
    EXPECT_TRUE(c[0].color == Red && c[1].color == Blue && c[2].color == Red && !c[3].color);
    EXPECT_TRUE(c[4].rise == -20 && c[4].struck && c[4].strikeColor == Blue);
    EXPECT_TRUE(c[5].rise == 0 && !c[5].struck);
}

// Gem ignores the red around it, tint=1 makes a sprite take the surrounding colour, and a colour
// of its own both tints it and wins over the red.
TEST(RichText, SpritesKeepTheirColoursUnlessAsked) {
    const RichText text = RichText::Parse(
        R"(<color=#ff0000><sprite name=Gem><sprite name="Big Gem" tint=1><sprite name="Up" color=#0000ff>)", 40);
    const auto& c = text.characters;
    EXPECT_THAT(text.sprites, testing::ElementsAre("Gem", "Big Gem", "Up"));
    EXPECT_FALSE(c[0].tinted);
    EXPECT_TRUE(c[1].tinted && c[1].color == Red);
    EXPECT_TRUE(c[2].tinted && c[2].color == Blue);
}

TEST(RichText, WhatIsNoTagShowsAsWritten) {
    for (const char* markup : {"1 < 2 > 0", "<>", "<size=nan>", "<size=-3>", "<color=#12>", "<sprite>", "<b", "¿€𝄞?"})
        EXPECT_EQ(RichText::Parse(markup, 40).PlainText(), markup);
    // A broken UTF-8 sequence becomes one U+FFFD and must not eat the valid character after it,
    // here the bracket after C3. The br tag reads as a space in plain text.
    EXPECT_EQ(RichText::Parse("a\xC3(\xFF<<br>b\xE2\x82", 40).PlainText(), "a\uFFFD(\uFFFD< b\uFFFD");
}

TEST(DistanceField, MeasuresASquare) {
    const OutlineEdge square[] = {{{4, 4}, {12, 4}}, {{12, 4}, {12, 12}}, {{12, 12}, {4, 12}}, {{4, 12}, {4, 4}}};
    const auto field = MeasureDistanceField(square, 16, 16, 2.5f);
    // Samples lie at pixel centres and a spread of 2.5 maps to 0.5 + d / 5. Column 2 is 1.5
    // outside the edge at x = 4, so 0.2 * 255 = 51.
    EXPECT_THAT(std::span(field).subspan(8 * 16, 8), testing::ElementsAre(0, 0, 51, 102, 153, 204, 255, 255));
    // Beyond a corner the distance is diagonal: 0.707 outside gives 0.359 * 255, cut to 91.
    EXPECT_EQ(field[3 * 16 + 3], 91);
}

class TextTest : public EngineTest {
protected:
    Text& Make(std::string_view size, std::string_view fields) {
        return *Build(Format("{{size: {0}, Text: {{{1}}}}}", size, fields)).Get<Text>();
    }
};

TEST_F(TextTest, KernsAndMonospaces) {
    const auto width = [&](std::string_view text) { return Make("0", Format("text: '{0}'", text)).PreferredWidth(); };
    EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);
    EXPECT_FLOAT_EQ(width("<mspace=35>1.0</mspace>"), 105);
    // The space before a break adds nothing to the line's width.
    EXPECT_FLOAT_EQ(width("ab <br>a"), width("ab"));
}

TEST_F(TextTest, WrapsBeforeItShrinksAndShrinksBeforeItSplitsAWord) {
    Text& text = Make("[260, 100]", "text: Warm marsh bread today");
    // Wrapped at the full size the text is 88 high and fits into 100, so there is no need to
    // shrink.
    EXPECT_EQ(text.FittedFontSize(), 40);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 88);

    text.SetText("Extraordinariamente");
    // A single word has nowhere to wrap, so the size falls in proportion to the width it would
    // need at 40.
    EXPECT_NEAR(text.FittedFontSize(), 40 * 260 / text.PreferredWidth(), 0.2);
    EXPECT_FALSE(text.Overflows());

    // A box of exactly the preferred size must not lose a step of font size to rounding.
    text.GetNode().SetSize(text.PreferredSize());
    EXPECT_EQ(text.FittedFontSize(), 40);

    text.GetNode().SetSize({30, 20});
    // Shrinking stops at 18 here, and what still does not fit is reported as overflow.
    EXPECT_FLOAT_EQ(text.FittedFontSize(), 18);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, ATermFollowsLanguageAndParametersUntilATextReplacesIt) {
    Content::MountText("a.texts.yaml", "Sale: {en: '{OFF}% off', es: '{OFF}% menos'}");
    Text& text = Make("300", "term: Sale, parameters: {OFF: 10}");
    EXPECT_EQ(text.GetText(), "10% off");

    text.SetActive(false);
    Localization::SetCurrentLanguage("Spanish");
    EXPECT_EQ(text.PlainText(), "10% menos");
    text.SetParameter("OFF", 25);
    EXPECT_EQ(text.PlainText(), "25% menos");

    // Plain text drops the term: its braces stay as written and a language change no longer
    // touches it. The parameter is kept, so the term set afterwards shows 25.
    text.SetText("{OFF}");
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(text.PlainText(), "{OFF}");
    text.SetTerm("Sale");
    EXPECT_EQ(text.PlainText(), "25% off");
}

TEST_F(TextTest, CountsCharactersWithoutTags) {
    Text& text = Make("300", "text: '¡<color=#ff0000>fi</color>,<br>'");
    EXPECT_EQ(text.CharacterCount(), 5);
    EXPECT_EQ(text.CharacterAt(3), U',');
    EXPECT_EQ(text.CharacterAt(5), 0u);
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
    Text& text =
        Make("[300, 100]", R"(align: top-left, text: '<mspace=50>a<link="https://a.example/?b=c">bc</link>d')");
    text.GetNode().SetScale(2);
    // Scaled by 2, the 300 wide box starts at x = -300 and a letter takes 100. So a ends at -200,
    // the link spans -200 to 0, and d follows. The last point lies below the line.
    EXPECT_EQ(text.LinkAt({-150, 60}), "https://a.example/?b=c");
    EXPECT_FALSE(text.LinkAt({-250, 60}));
    EXPECT_FALSE(text.LinkAt({50, 60}));
    EXPECT_FALSE(text.LinkAt({-150, -40}));
}

TEST_F(TextTest, AnyMarkupGivesAFiniteLayout) {
    constexpr std::array pieces{
        "<",      ">",         "</",       "=",   "\"",     " ",       "\n",       "size",
        "<size=", "<voffset=", "<mspace=", "<s>", "<link=", "</link>", "</size>",  "<sprite name=",
        "<br>",   "1e38",      "-9",       "0",   "em",     "word",    "\xF0\x9F", "\u0301",
        "\u200D"};
    Text& text = Make("[120, 60]", "");
    // The default seed is fixed, so a failure comes back on the next run with the same markup.
    // Pieces can combine into values such as 1e38em, which overflows a float once multiplied by
    // the font size.
    std::minstd_rand chance;
    for (int round = 0; round < 2000; ++round) {
        std::string markup;
        for (int i = 0; i < 30; ++i)
            markup += pieces[chance() % pieces.size()];
        text.SetText(markup);
        ASSERT_TRUE(std::isfinite(text.DrawnRect().Size().Length())) << markup;
    }
}

}
}
