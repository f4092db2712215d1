/*
 * Plays the daily missions, their banner and the event's daily gifts in a fully booted game.
 * Missions are finished by raising their condition's event instead of by playing, and days pass
 * through time spent away. A claim is judged by the chests counted from OnCardsPackOpen and by the
 * task texts of the rows, which may lag behind the controller's missions on purpose while a reveal
 * is open.
 */
#include "drive/Player.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/daily/DailyMissionsScreen.h"
#include "game/screens/daily/EventDailyRewardScreen.h"
#include "game/state/daily/missions/DailyMissionsModule.h"
#include "game/tutorials/notices/LinkNotices.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "kit/notices/NoticePanel.h"
#include "platform/device/Preferences.h"
#include "support/GameTest.h"
#include "support/HeardClips.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr double day = 24 * 3600;

class DailyScreensTest : public GameTest {
protected:
    DailyScreensTest() {
        BootWholeGame();
        // Counts each opened chest wherever it comes from, so tests can tell one opening from two
        // even when the screens look the same.
        CardsPackController::OnCardsPackOpen.Subscribe(&listener, [this] { ++chestsOpened; });
    }

    static DailyMissionsController& Today() { return Get<DailyMissionsModule>().Controller(); }
    // Raises the completion event of the mission's condition directly, so whatever listens to it
    // reacts as it would in play. The index counts from 0: Finish(0) completes the row named
    // First.
    static void Finish(size_t mission) {
        IConditionController& task = Today().CurrentMissions()[mission]->CompleteConditionController();
        task.OnComplete.Raise(task);
    }
    void OpenMissions() {
        Scenes::Find<DailyMissionsView>()->Show();
        player.Until("Panel/Close");
    }
    /// The rows' tasks, read even under a reveal.
    static std::vector<std::string> Tasks() {
        std::vector<std::string> tasks;
        for (const auto& row : Scenes::Find<DailyMissionsScreen>()->GetNode().Find("Panel/Rows")->Children())
            tasks.push_back(row->Find("Task")->Get<Text>()->GetText());
        return tasks;
    }
    // Completes all missions of the day and returns the tasks that the rows then show, for
    // comparing with the rows after the day has changed.
    std::vector<std::string> FinishAll() {
        for (size_t mission = 0; mission < Today().CurrentMissions().size(); ++mission)
            Finish(mission);
        player.Wait(0.5);
        return Tasks();
    }
    /// The gifts begin with the first franchise, whose greeting is left open.
    EventDailyRewardView& BeginGifts() {
        // The festival's invitation would come too.
        Preferences::SetInt("FestivalSpecialEventAutoShow", 2);
        Preferences::SetString("FestivalSpecialEventAutoShowTimestamp", "1e12");
        Get<PrestigeModule>().Controller().TestPrestige();
        // The preferences above have to be written before the reload, because the new scene may
        // act on them as it starts.
        ScenesManager::ReloadScene();
        player.Until("Continue");
        // Looked up only now, since a view found before the reload would belong to the scene that
        // is gone.
        return *Scenes::Find<EventDailyRewardView>();
    }

    Drive::Player player{clock};
    Tracked listener;
    int chestsOpened = 0;
};

TEST_F(DailyScreensTest, FinishingTheMissionsWakesTheChestWhichOpensOnce) {
    OpenMissions();
    player.Wait(1);
    // With no mission finished yet, this tap must open nothing, which the count of 0 below
    // confirms.
    player.Tap("Prize/Claim");
    Finish(0);
    player.Absent("First/Swap");
    player.Expect("First/Bar/Done");
    player.Expect("Second/Swap");
    EXPECT_EQ(chestsOpened, 0);

    Finish(1);
    Finish(2);
    player.Wait(0.5);
    player.Tap("Prize/Claim");
    EXPECT_TRUE(Scenes::Find<OpenCardsPacksView>()->IsVisible());
    player.Back();
    player.Until("Prize/Claim");
    // A second claim after the reveal has closed must not open the chest again, so the count stays
    // at 1.
    player.Tap("Prize/Claim");
    EXPECT_EQ(chestsOpened, 1);
}

// Once the chest waits, the day of the missions lasts until the claim, which begins the next day at once.
TEST_F(DailyScreensTest, AClaimAfterTheDaysEndBringsTheNewRowsBesideTheOpenedChest) {
    OpenMissions();
    const std::vector<std::string> finished = FinishAll();
    // A whole day passes with the chest unclaimed. The countdown stands at 0s and the rows keep
    // the finished tasks.
    player.Away(day);
    player.Wait(2);
    player.Expect("Panel/Time/Label", "0s");
    EXPECT_EQ(Tasks(), finished);

    player.Tap("Prize/Claim");
    player.Wait(1);
    ASSERT_TRUE(Scenes::Find<OpenCardsPacksView>()->IsVisible());
    // The rows already change behind the open reveal, because here the day had ended before the
    // claim.
    EXPECT_NE(Tasks(), finished);
    EXPECT_FALSE(Today().AllDailyMissionsCompleted());
    player.Back();
    player.Wait(1);
    player.Expect("Prize/Chest");
    player.Absent("Prize/Stand/Chest");
    EXPECT_EQ(chestsOpened, 1);
}

TEST_F(DailyScreensTest, ADayThatEndsDuringTheRevealChangesTheRowsOnlyOnceItHasClosed) {
    OpenMissions();
    const std::vector<std::string> finished = FinishAll();
    player.Tap("Prize/Claim");
    OpenCardsPacksView& reveal = *Scenes::Find<OpenCardsPacksView>();
    ASSERT_TRUE(reveal.IsVisible());
    player.Away(day);
    player.Wait(2);
    ASSERT_TRUE(reveal.IsVisible());
    // The controller has already moved on to the new day's missions, while the rows on the screen
    // still show the old tasks until the reveal closes.
    EXPECT_FALSE(Today().AllDailyMissionsCompleted());
    EXPECT_EQ(Tasks(), finished);

    player.Back();
    player.Until([&] { return !reveal.HasScreen(); }, "the reveal to close");
    player.Wait(1);
    EXPECT_NE(Tasks(), finished);
    player.Expect("Prize/Chest");
}

TEST_F(DailyScreensTest, AVideoSwapsAMissionOnceAndANewDayBringsNewRows) {
    OpenMissions();
    const std::string before = player.TextOf("Second/Task");
    player.Tap("Second/Swap");
    // Waits for the mission itself to be marked as swapped, with a longer limit because a video
    // plays first.
    player.Until([&] { return Today().CurrentMissions()[1]->Cycled(); }, "the swap", 30);
    player.Wait(1);
    EXPECT_NE(player.TextOf("Second/Task"), before);
    player.Absent("Second/Swap");

    player.Away(day);
    player.Until("Second/Swap");
}

// A banner held back while notices are off can outlive the day of the mission it tells of.
TEST_F(DailyScreensTest, AMissionsBannerThatOutlivesItsDayTellsOfNoMission) {
    auto& banner = *Scenes::Find<DailyMissionsNoticePanel>();
    std::vector<bool> completed;
    banner.OnNotice.Subscribe(&listener, [&](bool done, bool) { completed.push_back(done); });
    NoticePanel::SetEnableNotices(false);
    // The banner is given the first mission, which is then finished and outlived by a day while
    // notices are off, so it is shown for a mission that no longer counts.
    banner.Setup(*Today().CurrentMissions()[0]);
    Finish(0);
    player.Away(day);
    NoticePanel::SetEnableNotices(true);
    banner.Show();
    player.Wait(1);
    player.Tap("Notices/Column/Mission");
    player.Wait(1);
    // Checked with an assertion because back() on an empty vector is undefined.
    ASSERT_FALSE(completed.empty());
    EXPECT_FALSE(completed.back());
}

// Completions held back while notices are off are each told of when they are on again: one banner, with its
// sound once for each, and the word for a single mission even when all of them are done.
TEST_F(DailyScreensTest, MissionsDoneWhileNoticesAreOffShowOneBannerAndSoundOnceEach) {
    auto& banner = *Scenes::Find<DailyMissionsNoticePanel>();
    const HeardClips heard;
    NoticePanel::SetEnableNotices(false);
    for (size_t mission = 0; mission < Today().CurrentMissions().size(); ++mission)
        Finish(mission);
    ASSERT_TRUE(Today().AllDailyMissionsCompleted());
    player.Wait(2);
    EXPECT_FALSE(banner.IsVisible());
    EXPECT_EQ(heard.Count("mission-complete"), 0);

    NoticePanel::SetEnableNotices(true);
    // Read without waiting: the sounds for all held missions must have been asked for by the time
    // notices are on again.
    EXPECT_EQ(heard.Count("mission-complete"), std::ssize(Today().CurrentMissions()));
    player.Wait(1);
    player.Expect("Notices/Column/Mission", Localization::Translate("Mission_Notice"));
    player.Wait(2);
    // Three seconds after the notices came back the banner is gone, which a row of banners, one
    // for each mission, would not allow.
    EXPECT_FALSE(banner.IsVisible());
}

TEST_F(DailyScreensTest, TheGiftWaitsForAnOpenScreenAndKeepsTheCameraLocked) {
    EventDailyRewardView& gift = BeginGifts();
    // The greeting is still open, so the gift must hold back however long it takes. It comes up
    // only after the back key has closed the greeting.
    player.Wait(3);
    EXPECT_FALSE(gift.HasScreen());
    player.Back();
    player.Until("Panel/Open");
    EXPECT_TRUE(gift.CameraDrag()->MovementLocked());

    // Leaving the popup without opening the gift must neither bring it back nor open a chest.
    player.Back();
    player.Wait(3);
    EXPECT_FALSE(gift.HasScreen());
    EXPECT_EQ(chestsOpened, 0);
}

TEST_F(DailyScreensTest, AGiftThatComesWhileThePopupIsOpenOpensNothing) {
    EventDailyRewardView& gift = BeginGifts();
    player.Back();
    player.Until("Panel/Open");
    // The next day's gift falls due while the popup for the first is still open.
    player.Away(day);
    player.Wait(3);
    player.Tap("Panel/Open");
    player.Wait(1);
    player.Back();
    player.Wait(3);
    // One tap opens one chest: the gift that came meanwhile is neither opened along with it nor
    // offered in a new popup.
    EXPECT_EQ(chestsOpened, 1);
    EXPECT_FALSE(gift.HasScreen());
    EXPECT_TRUE(ViewManager::CurrentScreens().empty());
}

}
}
