/*
 * Drives the festival's screens with a scripted player: invitation, links, mission sets, stall
 * layout, tap event and closing reward. The base fixture boots the whole game with the event
 * settings ungated, while the derived one rewrites those settings so that the event begins an hour
 * ahead. Both change settings after StartPlatform and before BootWholeGame, so the boot already
 * meets them. The tests move between GameScene and SpecialEventScene, pass time with RunSeconds
 * and Away, and compare what is on screen with what Preferences and the currencies hold.
 */
#include "drive/Player.h"
#include "framework/core/time/TimeHelper.h"
#include "game/scene/LinksOverFloors.h"
#include "game/scene/tower/ClosedGeneratorPanel.h"
#include "game/screens/LastingListeners.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/special_event/SpecialEventEndScreen.h"
#include "game/screens/special_event/SpecialEventEnterScreen.h"
#include "game/screens/special_event/missions/EventMissionsScreen.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/FestivalTest.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/videos/RewardEvents.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "platform/device/Preferences.h"

namespace com::Ostavel::Mirefold {

class SpecialEventScreensTest : public FestivalTest {
protected:
    void SetUp() override {
        StartPlatform();
        Ungate("SpecialEventSettings");
        BootWholeGame();
    }

    // Looks the component up at each call, so it is found again after GoTo has changed the scene.
    // The result is dereferenced unchecked: the component must exist.
    template <class T>
    static T& The() {
        return *Scenes::Find<T>();
    }
    void Press(std::string_view target) {
        player.Until(target, 20);
        player.Tap(target);
    }
    void CloseScreens() {
        // The first 3 seconds give a screen that opens by itself time to appear; without them an
        // empty list would end the loop at once. A screen that refuses Back would keep it running.
        for (RunSeconds(3); !ViewManager::CurrentScreens().empty(); RunSeconds(1.5))
            player.Back();
    }
    void Visit() {
        GoTo("SpecialEventScene");
        CloseScreens();
    }

    Drive::Player player{clock};
};

TEST_F(SpecialEventScreensTest, InvitesAgainOnlyWhenDueOrLinkedTo) {
    // Loads the scene anew at each call, because the invitation is decided on loading, and allows
    // 2 seconds for it to open.
    const auto invitesOnLoading = [&] {
        GoTo("GameScene");
        RunSeconds(2);
        return The<SpecialEventEnterView>().IsVisible();
    };
    player.Until("\"Join in!\"");
    player.Expect("Prize/Quantity", "x8");
    // The boot has just shown the invitation, so a second load must stay quiet until a day has
    // passed.
    EXPECT_FALSE(invitesOnLoading());
    Away(Day);
    EXPECT_TRUE(invitesOnLoading());
    // The load above has just renewed the record, so the invitation would not be due. A timestamp
    // that is no date must count as due.
    Preferences::SetString("FestivalSpecialEventAutoShowTimestamp", "yesterday");
    EXPECT_TRUE(invitesOnLoading());

    CloseScreens();
    // Any open screen will do here: the link has to wait behind it and bring the invitation once
    // Back has closed it.
    Press("Bar/Improves");
    player.OpenLink("mirefold://special-event");
    RunSeconds(2);
    EXPECT_FALSE(The<SpecialEventEnterView>().IsVisible());
    player.Back();
    player.Until("\"Join in!\"");
}

TEST_F(SpecialEventScreensTest, WithTheInvitationGoneALinkOpensNothingAndKeepsTheRecord) {
    player.Until("\"Join in!\"");
    CloseScreens();
    const std::string shownAt = Preferences::GetString("FestivalSpecialEventAutoShowTimestamp");
    // Once while it waits for an open screen, and once after.
    Press("Bar/Improves");
    player.OpenLink("mirefold://special-event");
    // The first link is still pending at this point, so closing the screen lets it run with no
    // view left to show.
    The<SpecialEventEnterView>().DestroyComponent();
    CloseScreens();
    player.OpenLink("mirefold://special-event");
    CloseScreens();
    // The number is a stage, not a count of showings: one invitation during the festival already
    // gives 2, while a preview before it gives 1.
    EXPECT_EQ(Preferences::GetInt("FestivalSpecialEventAutoShow"), 2);
    EXPECT_EQ(Preferences::GetString("FestivalSpecialEventAutoShowTimestamp"), shownAt);
}

TEST_F(SpecialEventScreensTest, TakesThePlayerThroughEverySet) {
    Visit();
    player.Expect("Hud/Missions");
    Get<CardsPacksModule>().Open(Get<CardsPack>("FestivalChestWood"));
    player.Until("\"3 to go\"");

    // Backing out of the announcement frees the tower.
    PlayOutTheSet();
    player.Until("\"To the prize\"");
    player.Back();
    RunSeconds(1);
    EXPECT_FALSE(The<VerticalDraggableCamera>().MovementLocked());

    // Read before the claim, so that the check below proves a payment of exactly 50.
    const double moonstones = Moonstones().Value();
    Press("Missions/Link");
    Press("ClaimCurrency");
    player.Until("\"Next round in\"");
    EXPECT_EQ(Moonstones().Value(), moonstones + 50);
    // Ends the wait between sets at once, so that the next round comes without running the clock
    // through the cooldown.
    Missions().TestNextMissionTime(0);
    player.Until("\"Round 2\"");

    // Open rows hear the completion, and the announcement waits for them to close.
    PlayOutTheSet();
    RunSeconds(2);
    player.Expect("EventMissionPanel[4]", "Completed");
    player.Absent("\"To the prize\"");
    // Closes the missions screen, which is what held the announcement back.
    player.Back();
    Press("\"To the prize\"");
    Press("ClaimChest");
    EXPECT_TRUE(The<VerticalDraggableCamera>().MovementLocked());

    // A cooldown that ends behind the reveal is not missed.
    Missions().TestNextMissionTime(0);
    // The card reveal still covers the missions while the cooldown runs out. Hiding it must show
    // round 3 and no leftover countdown.
    RunSeconds(2);
    The<OpenCardsPacksView>().Hide();
    player.Until("\"Round 3\"");
    player.Absent("\"Next round in\"");

    // A set claimed before its announcement is not announced.
    player.Back();
    RunSeconds(1);
    PlayOutTheSet();
    // Shown from code straight after the last mission, to claim the chest before the announcement
    // has had its turn.
    The<EventMissionsView>().Show();
    Press("ClaimChest");
    RunSeconds(1);
    The<OpenCardsPacksView>().Hide();
    player.Until("\"Every mission done!\"");
    player.Back();
    RunSeconds(2);
    // A late announcement would be listed here, as 2 seconds have passed since the last screen
    // closed.
    EXPECT_TRUE(ViewManager::CurrentScreens().empty());
}

/// The festival's window opens an hour after the first start.
TEST_F(SpecialEventScreensTest, NoLinkCoversAStallsButtonOrItsPriceAtAnyScroll) {
    Visit();
    GeneratorsView& tower = The<GeneratorsView>();
    for (int stall = 0; stall < 3; ++stall) {
        // The balance is filled again for each stall, since the purchase before may have spent it.
        CurrencyView& fireflies = tower.PurchaseCurrencyView();
        fireflies.Currency().Set(1e30);
        fireflies.Currency().Sync();
        fireflies.Init();
        // The cast to a reference throws if the stall is not closed, so a stall that is already
        // open fails the test here.
        dynamic_cast<ClosedGeneratorPanel&>(tower.GeneratorsPanels()[stall]->CurrentPanel()).Purchase();
        RunSeconds(1);
    }
    Node& hud = *Scenes::Active().Find("Hud");
    std::vector<Node*> links{&Reveal(*hud.Find("Missions")), &Reveal(*hud.Find("Market"))};
    for (const char* column : {"Links/Left", "Links/Edge/Right"})
        std::ranges::copy(RevealColumn(*hud.Find(column)), std::back_inserter(links));
    // Two links come straight from the Hud, so four means that the columns gave at least two more.
    // Empty columns would otherwise pass unnoticed.
    ASSERT_GE(links.size(), 4u);
    RunFrames(2);
    // The lower bound keeps the test from passing when hardly anything was compared.
    EXPECT_GT(ExpectNoLinkOverAButtonAtAnyScroll(links), 100);
}

class SpecialEventAheadTest : public SpecialEventScreensTest {
protected:
    // Replaces the base SetUp without calling it, so the settings come from the text below and
    // Ungate is not used.
    void SetUp() override {
        StartPlatform();
        // Only the beginning is filled in, an hour after the current game time. The doubled braces
        // are escapes for fmt and come out single.
        const Data later = Yaml::Parse(fmt::format(R"(
versionName: Festival
startEventMode: OnUserEnters
duration: 259200
begin: "{}"
end: 2036-01-01
badge: SummerHolidays
scene: SpecialEventScene
autoShowNoticeDelay: 86400
exchangeCurrency: SpecialEventHardCurrency
rewardCurrency: HardCurrency
initCondition: {{PrestigesRangeCondition: {{prestigeModule: PrestigeModule}}}})",
                                                   TimeHelper::GetDateTime().AddSeconds(Hour).ToIso()),
                                       "test");
        InfoOf<SpecialEventSettings>().Read(&Get<SpecialEventSettings>("SpecialEventSettings"), later, {});
        BootWholeGame();
    }
    // Reads the stored stage: 1 once the preview was shown, 2 once the invitation was.
    static int Shown() { return Preferences::GetInt("FestivalSpecialEventAutoShow"); }
};

TEST_F(SpecialEventAheadTest, PreviewsOnceAndInvitesAtTheFirstStartAfterTheBeginning) {
    player.Until("\"Not yet\"");
    EXPECT_EQ(Shown(), 1);
    CloseScreens();

    // The run that showed the preview leaves the beginning to the next start.
    Away(Hour);
    CloseScreens();
    EXPECT_TRUE(Festival().IsEventActive());
    EXPECT_EQ(Shown(), 1);
    // Loading the scene stands for the next start. The stage is awaited first, then the button
    // that belongs to it.
    GoTo("GameScene");
    player.Until([&] { return Shown() == 2; }, "the start popup");
    player.Until("\"Join in!\"");
}

TEST_F(SpecialEventAheadTest, AnInvitationOpenAsTheFestivalBeginsLetsThePlayerIn) {
    player.Until("\"Not yet\"");
    EXPECT_THAT(player.TextOf("Panel/Time/Label"), testing::StartsWith("Begins in"));
    player.Tap("\"Not yet\"");
    // Tapping the button of a preview neither closes the screen nor opens another.
    EXPECT_TRUE(ViewManager::CurrentScreens().size() == 1 && The<SpecialEventEnterView>().IsVisible());
    player.Absent("Festival/Link");

    Away(Hour);
    // The screen was not closed in between: the one that showed the preview has to turn into the
    // invitation by itself.
    player.Until("\"Join in!\"");
    player.Expect("Festival/Link");
    EXPECT_TRUE(The<SpecialEventEnterView>().IsVisible());
    EXPECT_THAT(player.TextOf("Panel/Time/Label"), testing::StartsWith("Open for"));
    player.Tap("\"Join in!\"");
    player.Until([] { return GameStateManager::IsSpecialEvent(); }, "the festival");
}

TEST_F(SpecialEventScreensTest, PlaysTapEventsUnderTheFestivalsOwnNames) {
    Visit();
    Shop(0).SetLevel(30);
    BuildUpTo(0, 1);
    // The event comes in its own time, hence the long wait.
    player.Until("Column/TapEvent", 400);
    // The test does not choose which event comes, so either name will do.
    EXPECT_TRUE(player.Sees("\"Fairground bag\"") || player.Sees("\"Moon drum\""));
    Press("TapEvents/Canvas/TapArea");
    Press("\"Play!\"");
    player.Until("\"Taps: 0\"");
    player.Tap("400,1000");
    player.Until("\"Time's up!\"", 30);
    // The same point is tapped again, but the round is over now, so the tap leads on to the
    // result.
    player.Tap("400,1000");
    player.Until("EndTapEventScreen");
}

TEST_F(SpecialEventScreensTest, PaysThreeVisitsOnce) {
    int redemptions = 0;
    // Declared after the counter that the callback refers to, and so destroyed before it.
    Tracked listener;
    RewardEvents::OnSpecialEventEndTakeReward.Subscribe(&listener, [&] { ++redemptions; });
    const double start = Get<CurrencyModel>("Moonstones").StartingValue();
    std::vector<size_t> listeners;
    for (int visit = 0; visit < 3; ++visit) {
        Visit();
        // Each visit adds 10 that must survive the scene changes: the second finds start + 10, the
        // third start + 20.
        EXPECT_EQ(Moonstones().Value(), start + 10 * visit);
        Moonstones().Add(10);
        RunSeconds(1);
        GoTo("GameScene");
        // Each return to the market leaves nothing of the festival listening.
        RunSeconds(1);
        // The first visit sets the measure, so the comparison below starts to tell something from
        // the second visit on.
        if (visit == 0)
            listeners = LastingListeners();
        EXPECT_EQ(LastingListeners(), listeners) << visit;
    }
    CloseScreens();
    Away(Duration());
    player.Until([&] { return Festival().IsEventEnd(); }, "the end");
    RunSeconds(1);
    player.Until("Panel/Take");
    player.Absent("Festival/Link");
    // The end of the festival removes the record of its invitations.
    EXPECT_FALSE(Preferences::HasKey("FestivalSpecialEventAutoShow"));

    // Backing out keeps the reward for the next load.
    player.Back();
    GoTo("GameScene");
    CurrencyController& gems = Get<CurrencyController>("HardCurrency");
    const double gemsBefore = gems.Value();
    Press("Panel/Take");
    // Takes the reward a second time from code, right after the tap. It must not pay again.
    The<SpecialEventEndView>().Screen().TakeReward();
    RunSeconds(3);
    // One gem for each moonstone: the starting value and three visits of 10.
    EXPECT_EQ(gems.Value(), gemsBefore + start + 30);

    GoTo("GameScene");
    RunSeconds(3);
    EXPECT_FALSE(The<SpecialEventEndView>().IsVisible());
    // Still one, after two takes and another load.
    EXPECT_EQ(redemptions, 1);
}

}
