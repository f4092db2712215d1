/*
 * Writes SVG sheets into a scratch folder, cuts them with the atlas tool and checks the sprites
 * that come out. Cut is the way in for each test: it loads the atlases if the tool succeeds and
 * hands back what the tool wrote to its error stream. After a successful cut the sprites are in
 * Resources under sample/ and their id.
 */
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/window/Offscreen.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>

namespace com::Ostavel {
namespace {

/// Runs the real atlas tool on sheets written in the test.
class Atlas : public EngineTest {
protected:
    /// Returns what the tool complained of.
    std::string Cut(const std::string& sprites) {
        std::ofstream(folder / "sample.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>\n"
                                             << sprites << "</svg>";
        const auto tool = Content::DataFolder() / "../../../bin/mirefold-atlas";
        if (std::system(
                fmt::format("cd {:?} && {:?} sample sample.svg 2>errors", folder.string(), tool.string()).c_str()) == 0)
            Sprite::LoadAtlases(folder);
        return (std::ostringstream() << std::ifstream(folder / "errors").rdbuf()).str();
    }

    // The reference below points into this member, so the order of the two matters.
    const TemporaryFolder scratch{"atlas"};
    const std::filesystem::path& folder = scratch.Path();
};

TEST_F(Atlas, SpritesKeepTheirMeasuresWhenTrimmedOrScaled) {
    ASSERT_EQ(Cut(R"(
<svg id="dot" width="100" height="100" data-pivot="0.5 0" data-inline="SampleDot"><rect x="60" y="20" width="10" height="10" fill="red"/></svg>
<svg id="haze" x="101" y="1" width="80" height="40" data-scale="0.5"><rect width="80" height="40" fill="blue" opacity="0.5"/></svg>)"),
              "");

    const Sprite& dot = Resources::Get<Sprite>("sample/dot");
    EXPECT_EQ(Sprite::FindInline("SampleDot"), &dot);
    EXPECT_EQ(dot.AroundPivot(dot.Size()), (Rect{{-50, 0}, {50, 100}}));
    EXPECT_LT(dot.GetTexture().Width(), 20);
    // The square covers columns 60 to 69 and rows 20 to 29 from the top. Its lower left corner and
    // the pixel beside it show that trimming shifted nothing.
    EXPECT_EQ(dot.ReadPixels().At(60, 29), (Color{1, 0, 0, 1}));
    EXPECT_EQ(dot.ReadPixels().At(59, 29), Color::Clear());

    const Sprite& haze = Resources::Get<Sprite>("sample/haze");
    EXPECT_EQ(haze.Size(), (Vector2{80, 40}));
    EXPECT_EQ(haze.GetTexture().Size(), (Vector2{40, 20}));
    EXPECT_NEAR(haze.GetTexture().Read(3).At(0, 0).a, 0.5f, 0.01f);
}

TEST_F(Atlas, ANineSliceKeepsItsBorderAndIsDrawnFromTheLevelThatFits) {
    ASSERT_EQ(Cut(R"(<svg id="frame" width="96" height="96" data-border="32 32 32 32">
<rect x="16" y="16" width="64" height="64" fill="red"/><rect x="24" y="24" width="48" height="48" fill="blue"/></svg>)"),
              "");
    Build("{size: [2, 2], SpriteRenderer: {sprite: sample/frame}}");

    // A quarter of full size, so the rectangle spans x 35 to 235: 4 pixels of margin, 2 of red, and blue within.
    const Picture picture = Offscreen(270, 480).TakePicture();
    for (int x = 30; x < 240; ++x) {
        // At x 39 the inset is 4, red; at 41 it is 6, blue. Outside the rectangle it is negative
        // and neither colour is expected. Stretching the whole picture would put the red at about
        // 33 instead.
        const int inset = std::min(x - 35, 234 - x);
        EXPECT_NEAR(picture.At(x, 240).r, inset == 4 || inset == 5, 0.03f) << x;
        EXPECT_NEAR(picture.At(x, 240).b, inset > 5, 0.03f) << x;
    }
}

TEST_F(Atlas, MistakesNameTheFileAndLine) {
    // Borders of 6 and 6 exceed the width of 10. The second sprite called a starts at 10, just
    // clear of the first, so its name is the one thing wrong.
    const std::pair<std::string, std::string> cases[] = {
        {"<svg width='10' height='10'/>", "'id'"},
        {"<svg id='a' width='10' height='10' data-pivot='1'/>", "data-pivot"},
        {"<svg id='a' x='195' width='10' height='10'/>", "outside"},
        {"<svg id='a' width='10' height='10' data-border='6 0 6 0'/>", "borders"},
        {"<svg id='a' width='10' height='10'/><svg id='b' x='9' width='10' height='10'/>", "overlaps sample/a"},
        {"<svg id='a' width='10' height='10'/><svg id='a' x='10' width='10' height='10'/>", "already"},
        {"<g>", "mismatched"}};
    for (const auto& [sprites, complaint] : cases)
        EXPECT_THAT(Cut(sprites), testing::AllOf(testing::StartsWith("sample.svg:2: "), testing::HasSubstr(complaint)));
}

}
}
