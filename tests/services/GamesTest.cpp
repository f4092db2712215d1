/*
 * Checks that achievement progress and leaderboard scores reach the games service and come back in
 * its lists. Tests change the bakery's level or prestige, then read the outcome through the
 * achievements controller or through a player who looks at the screen and taps it. Progress has to
 * outlast a run, so some tests play an earlier run first and compare after a second start.
 */
#include "drive/Player.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "framework/services/achievements/AchievementsModule.h"
#include "framework/services/leaderboards/LeaderboardsModule.h"
#include "platform/services/games/GamesCatalogue.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

class GamesTest : public GameTest {
protected:
    static Generator& Bakery() { return *Get<GeneratorsModule>().Controller().Generators()[0]; }

    /// -1 when the service does not list it.
    double PercentOf(const std::string& id) {
        // A listed achievement without progress gives 0, so -1 tells a missing entry or an
        // unanswered request apart from it.
        double percent = -1;
        const auto find = [&](std::vector<IGamesService::Achievement> list) {
            if (const auto found = std::ranges::find(list, id, &IGamesService::Achievement::id); found != list.end())
                percent = found->percentCompleted;
        };
        // The callback writes to a local variable, so the answer must arrive within the 0.2
        // seconds that follow.
        Get<AchievementsModule>().Controller().LoadAchievements({nullptr, find});
        RunSeconds(0.2);
        return percent;
    }

    Drive::Player player{clock};
};

TEST_F(GamesTest, TheServiceKnowsEveryShippedId) {
    const auto& achievements = Get<AchievementsSettings>("AchievementsSettings").achievements;
    // Equal counts, with each model found below, mean that the catalogue has no extra achievement,
    // provided no two models share an id. Leaderboards are checked in one direction only.
    EXPECT_EQ(achievements.size(), GamesCatalogue::Get().achievements.size());
    for (const AchievementModel* model : achievements)
        EXPECT_TRUE(GamesCatalogue::Get().FindAchievement(model->androidId)) << model->androidId;
    for (const LeaderboardModel* model : Get<LeaderboardsSettings>("LeaderboardsSettings").leaderboards)
        EXPECT_TRUE(GamesCatalogue::Get().FindLeaderboard(model->androidId)) << model->androidId;
}

TEST_F(GamesTest, ProgressIsKeptByTheServiceAndNeverFalls) {
    EarlierRun([&] {
        Boot();
        EXPECT_EQ(PercentOf("first_loaf"), 0);
        Bakery().SetLevel(50);
        Get<PrestigeModule>().Controller().TestPrestige();
    });
    Boot();
    // This run reaches only level 10, so the higher figures below must come from the service's
    // memory of level 50.
    Bakery().SetLevel(10);
    EXPECT_EQ(PercentOf("first_loaf"), 100);
    // 25 is what level 50 earns, the same figure that the list test below shows on screen.
    EXPECT_EQ(PercentOf("rising_dough"), 25);
    EXPECT_EQ(PercentOf("word_spreads"), 100) << "met at the start";
    EXPECT_EQ(PercentOf("sea_air"), 0);
}

TEST_F(GamesTest, AFailedReportOnlyWarns) {
    for (const char* fault : {"sign-in=refused", "games=fails", "games=offline"}) {
        EarlierRun([&] {
            // The fault is set before the start, so the service meets it from its first request.
            faults = {fault};
            Boot();
            Bakery().SetLevel(1);
            Get<LeaderboardsModule>().Controller().SendScore(Get<LeaderboardModel>("FranchisesLeaderboard"), 7);
            // The list itself cannot be had under these faults, which is why the result is -1 and
            // not 0.
            EXPECT_EQ(PercentOf("first_loaf"), -1);
            EXPECT_EQ(CountLogged("Failed to report achievement completed for first_loaf"), 1);
            EXPECT_EQ(CountLogged("Failed to report score [7] to franchises"), 1);
            Kill();
        });
    }
    // None of the three runs may leave progress behind, since no report was accepted.
    EXPECT_FALSE(HasFile("services/games.state.json"));
}

TEST_F(GamesTest, TheListsShowWhatWasReported) {
    BootWholeGame();
    Bakery().SetLevel(50);
    Get<AchievementsModule>().Controller().ShowAchievementsUI();
    player.Until("\"Rising dough\"");
    player.Expect("\"25%\"");
    player.Back();
    player.Absent("\"Rising dough\"");

    Get<PrestigeModule>().Controller().TestPrestige();
    Get<LeaderboardsModule>().Controller().ShowLeaderboardUI();
    player.Until("\"You\"");
    // A row reads rank, name, score. One prestige gives a score of 1, which puts the player
    // eighth.
    player.Expect("ScoreRow[8]", "8 You 1");
    player.Expect("ScoreRow[1]", "1 Mayor Bullrush 40");
    player.Tap("LeaderboardList/Sheet/Panel/Close");
    player.Wait(1);

    // The rivals are the regulars of the cards, and go by the names the cards give them.
    Localization::SetCurrentLanguage("Spanish");
    // The list is opened again after the language change. Ranks and scores stay as they were, and
    // the rival with 40 is still first under a translated name.
    Get<LeaderboardsModule>().Controller().ShowLeaderboardUI();
    player.Until("\"Tú\"");
    player.Expect("ScoreRow[1]", "1 Alcalde Espadaña 40");
    player.Expect("ScoreRow[5]", "5 Tía Tisana 7");
    player.Tap("LeaderboardList/Sheet/Panel/Close");
    // The message expected below is in English, so the language has to be put back first.
    Localization::SetCurrentLanguage("English");

    ServiceFaults::Set("games=offline");
    Get<LeaderboardsModule>().Controller().ShowLeaderboardUI();
    player.Until("\"Try again later\"");
}

}
}
