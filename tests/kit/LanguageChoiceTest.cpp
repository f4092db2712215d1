#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace com::Ostavel::Mirefold {
namespace {

TEST(LanguageChoice, OutlastsARunThatIsKilled) {
    LaunchOptions options;
    options.platform = {.dataFolder = Format("{0}mirefold-language-{1}", testing::TempDir(), getpid()),
                        .simulated = true};
    options.scene = "WidgetGallery";
    const ManualClock clock;
    const auto chooseAndDie = [&] {
        const Game game(options, clock);
        Localization::SetCurrentLanguage("Spanish");
        _exit(0);
    };
    EXPECT_EXIT(chooseAndDie(), testing::ExitedWithCode(0), "");

    const Game game(options, clock);
    EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
    std::filesystem::remove_all(options.platform.dataFolder);
}

}
}
