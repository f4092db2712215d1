#include "drive/SensiblePlayer.h"
#include "game/state/player/GameStateModule.h"
#include "support/GameTest.h"

namespace com::Ostavel::Mirefold {
namespace {

using Step = EFirstTimeFlowStep;

/// A newcomer who does as Tobrin says, by taps.
class FirstTimeFlowTest : public GameTest {
protected:
    FirstTimeFlowTest() { termsAccepted = false; }

    static Step Reached() { return FtueStateController::CurrentFirstTimeFlowStep(); }

    void PlayUntil(Step goal) {
        int turns = 0;
        Drive::Player player(clock);
        for (Drive::SensiblePlayer newcomer(player); Reached() < goal; newcomer.TakeTurn()) {
            ASSERT_LT(turns, 4000) << "stuck after " << NameOf(Reached()) << "\n" << player.Look();
            ++turns;
            // The way to a franchise is long, and the keepers work on while the player is away.
            if (turns % 20 == 0 && Reached() == Step::CardsTutorialEnds_Press)
                player.Away(4 * 3600);
        }
    }
};

TEST_F(FirstTimeFlowTest, LeadsFromTheTermsToTheFirstPrestigeAndReportsEachStepOnce) {
    BootWholeGame();
    PlayUntil(FtueStateController::LastStep);

    const Bytes bytes = ReadFile("services/analytics.log");
    const std::string sent(bytes.begin(), bytes.end());
    size_t previous = 0;
    for (int step = 1; step <= 67; ++step) {
        const std::string line = fmt::format("ftue_landmark step_number={} ", step);
        const size_t place = sent.find(line);
        ASSERT_TRUE(place != std::string::npos && place > previous && place == sent.rfind(line)) << line;
        previous = place;
    }
    EXPECT_THAT(sent, testing::HasSubstr("TUTORIAL_Chest"));
}

/// The same newcomer, with no help but the time away, after a kill at each step.
class InterruptedFlowTest : public FirstTimeFlowTest, public testing::WithParamInterface<int> {};

TEST_P(InterruptedFlowTest, CanBePlayedToTheEndAfterAKill) {
    EarlierRun([this] {
        BootWholeGame();
        PlayUntil(static_cast<Step>(GetParam()));
        Kill();
    });
    BootWholeGame();
    PlayUntil(FtueStateController::LastStep);
}

INSTANTIATE_TEST_SUITE_P(AtStep, InterruptedFlowTest, testing::Range(2, 67));

}
}
