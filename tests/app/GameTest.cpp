/*
 * Starts the game in a temporary data folder, on a simulated platform and a clock moved by hand,
 * and checks the options it reads, the scene it opens and the words it fails with. Failures come
 * in two ways: a wrong scene name or an unreadable save throws from the constructor, while an
 * error during loading asks for a quit and is thrown later by ThrowIfLoadingFailed.
 */
#include "app/Game.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Diagnostics.h"
#include "engine/scene/Scenes.h"
#include "framework/core/scenes/ScenesManager.h"
#include "support/TemporaryFolder.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

namespace com::Ostavel::Mirefold {
namespace {

LaunchOptions Parse(const std::string& commandLine) {
    CLI::App parser;
    LaunchOptions options;
    // Ties the options to the parser, which fills them in during parse and throws CLI::ParseError
    // for what it does not take.
    options.AddTo(parser);
    parser.parse(commandLine);
    return options;
}

TEST(LaunchOptions, AreReadOrRefused) {
    const LaunchOptions options = Parse("--size 720x1280 --service network=slow --service store=offline");
    EXPECT_EQ(std::pair(options.width, options.height), std::pair(720, 1280));
    EXPECT_THAT(options.platform.serviceFaults, testing::ElementsAre("network=slow", "store=offline"));

    // Sizes with a side missing, a side too many or a side of zero, one whose height is beyond a
    // 32-bit int, and an option that does not exist.
    for (const char* bad :
         {"--size 720", "--size 720x", "--size 720x1280x2", "--size 0x0", "--size 720x99999999999", "--tall"})
        EXPECT_THROW(Parse(bad), CLI::ParseError) << bad;
}

TEST(Game, OpensTheSceneItIsAskedFor) {
    const TemporaryFolder folder("game");
    LaunchOptions options;
    options.platform = {.dataFolder = folder.Path(), .simulated = true};
    // Declared before the game, as the folder is, so that both outlive it.
    ManualClock clock;

    options.scene = "DrawingFixture";
    {
        const Game game(options, clock);
        Application::RunFrame();
        EXPECT_EQ(Scenes::Active().Name(), "DrawingFixture");
    }
}

// A name mistyped on the command line is no fault of the installed files.
TEST(Game, SaysThatASceneItIsAskedForIsNotThere) {
    const TemporaryFolder folder("game");
    LaunchOptions options;
    options.platform = {.dataFolder = folder.Path(), .simulated = true};
    options.scene = "NoSuchFixture";
    ManualClock clock;
    try {
        const Game game(options, clock);
        ADD_FAILURE() << "The game started";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("\"NoSuchFixture\""));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("Install the game again")));
    }
}

// The box for such a save said what happened and nothing of what to do.
TEST(Game, SaysWhatToDoWithASaveThatCannotBeRead) {
    const TemporaryFolder folder("game");
    // The link's target is never made, so the save's name is taken but nothing can be read through
    // it.
    std::filesystem::create_symlink(folder / "elsewhere.gd", folder / "Economy_2.gd");
    LaunchOptions options;
    options.platform = {.dataFolder = folder.Path(), .simulated = true};
    ManualClock clock;
    try {
        const Game game(options, clock);
        ADD_FAILURE() << "The game started";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Economy_2.gd cannot be read (it is a link"));
        EXPECT_THAT(error.what(), testing::EndsWith("The save is kept as it is: check the disk and the file, then "
                                                    "start the game again."));
    }
    // Looks at the link itself; exists() would follow it to the absent target and be false even
    // with the link still there.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Economy_2.gd"));
}

/// The game from its boot scene, run a frame at a time.
class GameLoading : public testing::Test {
protected:
    GameLoading() { options.platform = {.dataFolder = folder.Path(), .simulated = true}; }

    void RunFrame() {
        // A frame is a sixtieth of a second on the game's clock, however long it really takes to
        // run.
        clock.Advance(1.0 / 60);
        Application::RunFrame();
    }

    const TemporaryFolder folder{"game"};
    LaunchOptions options;
    ManualClock clock;
};

// Before, the loading screen waited for ever behind a step that had failed.
TEST_F(GameLoading, EndsOnAnErrorAndSaysWhichFileWasWrong) {
    const Game game(options, clock);
    RunFrame();
    EXPECT_NO_THROW(game.ThrowIfLoadingFailed());
    // Two errors fall in the same frame. Both are counted as uncaught, but the message told at the
    // end has to name the file of the first.
    Application::Post([] { throw DataError("content/shops/Shops.assets.yaml:3: unknown sprite \"bakery/roof\""); });
    Application::Post([] { throw std::runtime_error("a later error"); });
    RunFrame();
    EXPECT_EQ(Diagnostics::TakeUncaughtErrors(), 2);

    EXPECT_TRUE(Application::IsQuitRequested());
    try {
        game.ThrowIfLoadingFailed();
        ADD_FAILURE() << "The failure was not told";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::MatchesRegex(".*are damaged: content/shops/Shops.assets.yaml:3: unknown "
                                                        "sprite \"bakery/roof\". Install the game again."));
    }
}

TEST_F(GameLoading, IsOverOnceTheSceneIsActive) {
    const Game game(options, clock);
    // At most 3600 frames, which is 60 seconds of the game's clock, so a load that never ends
    // fails the assertion below and does not hang the test.
    for (int frame = 0; frame < 3600 && !HalcyraFramework::ScenesManager::IsActive(); ++frame)
        RunFrame();
    ASSERT_TRUE(HalcyraFramework::ScenesManager::IsActive());
    // Posted just as in the test above, but with the scene already active: the error is still
    // counted, yet it neither asks for a quit nor becomes a loading failure.
    Application::Post([] { throw std::runtime_error("an error in play"); });
    RunFrame();
    EXPECT_EQ(Diagnostics::TakeUncaughtErrors(), 1);

    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_NO_THROW(game.ThrowIfLoadingFailed());
    // Comes last, as the check above expects that no quit has been requested.
    Application::Quit();
}

}
}
