/*
 * Checks that a chosen language is already stored when SetCurrentLanguage returns, by ending the
 * process right after it.
 */
#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/localization/Localization.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace com::Ostavel::Mirefold {
namespace {

TEST(LanguageChoice, OutlastsARunThatIsKilled) {
    const TemporaryFolder folder("language");
    LaunchOptions options;
    options.platform = {.dataFolder = folder.Path(), .simulated = true};
    options.scene = "WidgetGallery";
    const ManualClock clock;
    const auto chooseAndDie = [&] {
        const Game game(options, clock);
        Localization::SetCurrentLanguage("Spanish");
        // Skips destructors and exit handlers, so no later save can help. EXPECT_EXIT confines
        // this to a child process.
        _exit(0);
    };
    EXPECT_EXIT(chooseAndDie(), testing::ExitedWithCode(0), "");

    const Game game(options, clock);
    EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
}

}
}
