/*
 * Checks that widgets stay legible, by measuring fitted text in a loaded scene and by comparing
 * rendered pixels. The fixture registers the game's types and mounts its content first, so that
 * scenes and styles can be found by name.
 */
#include "app/Game.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/window/Offscreen.h"
#include "support/EngineTest.h"

namespace com::Ostavel {
namespace {

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() {
        Mirefold::RegisterTypes();
        Content::Mount(Content::DataFolder() / "content");
        Content::Mount(Content::DataFolder() / "fixtures");
    }
};

TEST_F(WidgetsTest, TheGalleryStaysReadableInEveryLanguage) {
    const Node& gallery = Scenes::LoadNow("WidgetGallery");
    for (const auto& language : Localization::Languages) {
        Localization::SetCurrentLanguage(language.name);
        RunFrames(2);
        for (const Text* text : gallery.GetAllInChildren<Text>()) {
            EXPECT_FALSE(text->Overflows()) << text->GetText();
            // Text that shrinks to fit may never overflow, so a smallest size is needed as well.
            EXPECT_GE(text->FittedFontSize(), 30) << text->GetText();
        }
    }
}

TEST_F(WidgetsTest, AnOutlineNeverCoversANeighbouringLetter) {
    Text& text = *Build(R"(
Canvas: {}
children:
  Word: {Text: {text: "<mspace=120>HHH", fontSize: 300, style: Strong}})")
                      .GetInChildren<Text>();
    RunFrames();
    Offscreen screen(270, 480);
    const Picture bare = screen.TakePicture();
    text.SetStyle(&Resources::Get<TextStyle>("Outlined"));
    const Picture outlined = screen.TakePicture();

    int filled = 0;
    int covered = 0;
    for (int x = 0; x < bare.width; ++x) {
        // A pixel counts only if its left neighbour is pure white too, which keeps the blended
        // edges of the letters out of the comparison.
        if (bare.At(x, 225) == Color::White() && bare.At(x - 1, 225) == Color::White()) {
            ++filled;
            covered += outlined.At(x - 1, 225).r < 0.9f;
        }
    }
    // Without this, a picture with no white letters would give zero covered pixels and pass.
    EXPECT_GT(filled, 30);
    EXPECT_EQ(covered, 0);
}

}
}
