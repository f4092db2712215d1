/*
 * Plays the opening lessons by a simulated player's taps and checks the step log, a second
 * language, the buttons under the overlay and recovery from a kill. The tests share PlayUntil,
 * which takes turns until the step reported by FtueStateController reaches a goal. Steps are
 * compared by their order in the enum, so goals can only be met going forward. The game has to be
 * booted before the first turn.
 */
#include "drive/SensiblePlayer.h"
#include "drive/Sight.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scenes.h"
#include "game/state/player/GameStateModule.h"
#include "game/tutorials/overlay/PointingHand.h"
#include "kit/screens/ViewManager.h"
#include "support/GameTest.h"

namespace com::Ostavel::Mirefold {
namespace {

using Step = EFirstTimeFlowStep;

/// A newcomer who does as Tobrin says, by taps.
class FirstTimeFlowTest : public GameTest {
protected:
    // Set in the constructor, before a test body can boot, so that the flow begins at the terms.
    FirstTimeFlowTest() { termsAccepted = false; }

    static Step Reached() { return FtueStateController::CurrentFirstTimeFlowStep(); }

    // Does nothing if the goal is reached already, and may stop past it if one turn takes several
    // steps. During CardsTutorialEnds_Press, turns 20, 40, 60 and so on are each followed by four
    // hours away. A failed assertion leaves only this function, so the calling test goes on to its
    // next line.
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
        // The space after the number keeps step 1 from matching step 10.
        const std::string line = fmt::format("ftue_landmark step_number={} ", step);
        const size_t place = sent.find(line);
        // The first and last finds being the same place proves the step was sent once, and a place
        // beyond the previous one proves the order.
        ASSERT_TRUE(place != std::string::npos && place > previous && place == sent.rfind(line)) << line;
        previous = place;
    }
    EXPECT_THAT(sent, testing::HasSubstr("TUTORIAL_Chest"));
}

/// The player reads buttons by their terms, so a newcomer who chose Spanish gets as far.
TEST_F(FirstTimeFlowTest, LeadsANewcomerWhoReadsSpanishToTheFirstPrestige) {
    // Chosen before the boot; the assertion after it makes sure that the boot kept the choice.
    Localization::SetCurrentLanguage("Spanish");
    BootWholeGame();
    ASSERT_EQ(Localization::CurrentLanguage(), "Spanish");
    PlayUntil(FtueStateController::LastStep);
}

/// While Tobrin's hand points, the rest of the market lies under the overlay and takes no taps.
TEST_F(FirstTimeFlowTest, NothingUnderTheOverlayAnswersWhileTheHandPoints) {
    struct Case {
        Step reached;
        std::vector<std::string_view> covered;
    };
    // Listed in the order of the flow, because one boot serves all three and PlayUntil cannot go
    // back.
    const std::vector<Case> cases = {
        {Step::HardCurrencyPanel_Press,
         {"Menu/Settings", "Bar/Store", "Bar/Cards", "Apothecary/ClosedGeneratorPanel/Canvas/Purchase"}},
        {Step::CardsTutorial_Show, {"Menu/Settings", "Bar/Store", "Bar/Prestige", "Left/Wheel", "LevelsUpgrade"}},
        {Step::PrestigeTutorial_Show, {"Menu/Settings", "Bar/Store", "Bar/Cards", "Bar/Improves", "LevelsUpgrade"}},
    };
    BootWholeGame();
    Drive::Player player(clock);
    for (const Case& at : cases) {
        SCOPED_TRACE(NameOf(at.reached));
        PlayUntil(at.reached);
        player.Until(
            [] {
                const auto* hand = Scenes::Find<PointingHand>();
                return hand && hand->IsActiveInHierarchy();
            },
            "the hand");
        player.Wait(0.5);
        int tried = 0;
        for (const std::string_view target : at.covered) {
            const Drive::Sight sight;
            for (const Drive::Sight::Finding& finding : sight.Find(target)) {
                EXPECT_FALSE(finding.reach) << target << " can be reached";
                player.Tap(fmt::format("{:.0f},{:.0f}", finding.center.x, finding.center.y));
                ++tried;
            }
            player.Wait(0.5);
            EXPECT_TRUE(ViewManager::CurrentScreens().empty()) << target << " opened a screen";
            EXPECT_EQ(Reached(), at.reached) << target << " moved the first-time flow on";
        }
        // A target that matches nothing is skipped without a failure, so this keeps a case from
        // passing with hardly a tap made.
        EXPECT_GE(tried, 3);
    }
}

/// The same newcomer, with no help but the time away, after a kill at each step.
class InterruptedFlowTest : public FirstTimeFlowTest, public testing::WithParamInterface<int> {};

TEST_P(InterruptedFlowTest, CanBePlayedToTheEndAfterAKill) {
    // The first run ends in the kill; the second has only what was saved by then to go on from.
    EarlierRun([this] {
        BootWholeGame();
        PlayUntil(static_cast<Step>(GetParam()));
        Kill();
    });
    BootWholeGame();
    PlayUntil(FtueStateController::LastStep);
}

// Range leaves out its end, so the kills come at steps 2 to 66.
INSTANTIATE_TEST_SUITE_P(AtStep, InterruptedFlowTest, testing::Range(2, 67));

}
}
