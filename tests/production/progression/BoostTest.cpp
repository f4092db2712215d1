/*
 * Checks a boost that doubles income for a time, in play and across absences. Cases in play
 * compare Income before, during and after the boost. Those about time away ask ShareOfAbsence
 * which factor the boost puts on an offline reward, which depends on how much of the absence it
 * covered.
 */
#include "framework/production/boost/TemporaryBoostRules.h"
#include "production/progression/ProgressionTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

class BoostTest : public ProgressionTest {
protected:
    /// The factor that the boost would put on the reward for an absence that ends now.
    double ShareOfAbsence(float seconds) {
        // Raises the event by hand with a reward of 1, so whatever the subscribers multiply it by
        // comes back as the factor itself. No coins are paid.
        double reward = 1;
        Get<GeneratorsModule>().Offline().OnBeforeOfflineRewardEarn.Raise(seconds, reward);
        return reward;
    }
};

TEST_F(BoostTest, StartsExtendsAndEnds) {
    Boot();
    BuildUpTo(0, 0);
    const double plain = Income();
    std::vector<float> heard;
    Boost().OnActiveBoostChange.Subscribe(nullptr, [&] { heard.push_back(0); });
    Boost().OnActiveBoostAdded.Subscribe(nullptr, [&](float seconds) { heard.push_back(seconds); });
    const auto twice = Run<ICondition>("ActivateTemporaryBoostsCondition: {temporaryBoostModule: TemporaryBoostModule, "
                                       "temporaryBoostsNeededEquation: 2}");
    twice->Start();

    const auto reward = Run<IReward>("TemporaryBoostReward: {temporaryBoostModule: TemporaryBoostModule, duration: 1}");
    reward->Take();
    EXPECT_FALSE(twice->Check());
    // Adds 2 * 1 s to the running second, so the boost ends after 3 s: it still counts at 2.9 s
    // and is gone at 3.2 s.
    reward->Take(2);
    EXPECT_TRUE(twice->Check());
    RunSeconds(2.9);
    EXPECT_THAT(Income(), IsAbout(2 * plain));
    RunSeconds(0.3);
    EXPECT_THAT(Income(), IsAbout(plain));
    // The change is announced before the time added. The extension announces its 2 s but no
    // change, as the boost was already on.
    EXPECT_THAT(heard, testing::ElementsAre(0, 1, 2, 0));
}

TEST_F(BoostTest, TimeAddedJustAfterTheEndDoesNotDoubleTheMultiplier) {
    Boot();
    BuildUpTo(0, 0);
    const double plain = Income();
    Boost().AddActiveBoost(5);
    Away(30);
    // No frame is run here between the absence and the new boost. The old factor must be gone
    // before the new one is set, or income would be four times the plain one.
    Boost().AddActiveBoost(5);
    EXPECT_THAT(Income(), IsAbout(2 * plain));
    RunSeconds(6);
    EXPECT_THAT(Income(), IsAbout(plain));
}

TEST_F(BoostTest, ARaisedMultiplierAppliesAtOnceAndLeavesWhole) {
    Boot();
    BuildUpTo(0, 0);
    const double plain = Income();
    const auto raise =
        Run<IAction>("TemporaryBoostPowerIncrementAction: {temporaryBoostModule: TemporaryBoostModule, increment: 1}");
    Boost().AddActiveBoost(1);
    raise->Execute({});
    EXPECT_THAT(Income(), IsAbout(3 * plain));

    Away(10);
    raise->Execute({});
    // The end must take out the raised factor of 3, not the 2 that the boost began with. The
    // second raise has no effect until the next boost, which then gives 2 + 1 + 1 = 4.
    EXPECT_THAT(Income(), IsAbout(plain));
    Boost().AddActiveBoost(1);
    EXPECT_THAT(Income(), IsAbout(4 * plain));
}

TEST_F(BoostTest, RunsOnWhileTheGameIsClosed) {
    EarlierRun([&] {
        Boot();
        Boost().AddActiveBoost(600);
    });
    Away(240);
    Boot();
    EXPECT_NEAR(Boost().ActiveBoostEndTime() - Time::Real(), 360, 10);
    EXPECT_FLOAT_EQ(ShareOfAbsence(240), 2);
}

TEST_F(BoostTest, OneThatRanOutWhileClosedPaysItsShare) {
    EarlierRun([&] {
        Boot();
        Boost().AddActiveBoost(1800);
    });
    Away(3600);
    Boot();
    EXPECT_FALSE(Boost().IsBoostActive());
    // The boost covered 1800 of 3600 s and adds half of its extra income: 1 + 0.5. The last 1000 s
    // lie wholly after its end, so they get no share.
    EXPECT_NEAR(ShareOfAbsence(3600), 1.5, 0.01);
    EXPECT_EQ(ShareOfAbsence(1000), 1);
}

TEST_F(BoostTest, OnlyARealBoostAddsToAnAbsence) {
    // An end time that is no number counts as no boost. The real one afterwards covers 900 of 3600
    // s, for 1 + 0.25.
    WriteSave("TemporaryBoostModule_1.gd", TemporaryBoostSaveData{NAN});
    Boot();
    EXPECT_EQ(ShareOfAbsence(3600), 1);
    Boost().AddActiveBoost(900);
    Away(3600);
    EXPECT_NEAR(ShareOfAbsence(3600), 1.25, 0.01);
}

}
}
