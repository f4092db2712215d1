/*
 * Drives the whole game through its screens to check what a franchise does, from the request on
 * the map to the arrival in the next market. A test boots the game, makes a franchise available,
 * confirms it and closes whatever greets the player, then compares controllers, views and shown
 * text. Fixture helpers carry that path, so a test can stop between two steps and look at the
 * state there. The order matters: content and flags are changed before boot, and controllers and
 * scene views are looked up after it.
 */
#include "drive/Player.h"
#include "framework/core/persistence/WaitingSaves.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "game/screens/LastingListeners.h"
#include "game/screens/prestige/ConfirmPrestigeScreen.h"
#include "game/screens/prestige/PrestigeScreen.h"
#include "game/screens/prestige/PrestigeSuccessfullScreen.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/player/GameStateModule.h"
#include "support/GameTest.h"

namespace com::Ostavel::Mirefold {
namespace {

class PrestigeScreensTest : public GameTest {
protected:
    static PrestigeController& Franchises() { return Get<PrestigeModule>().Controller(); }
    static PrestigeView& Map() { return *Scenes::Find<PrestigeView>(); }

    // The client amount is set before the franchise is made available and the map opened. Returns
    // with the confirmation showing but not yet pressed.
    void AskForFranchise(double clients) {
        Franchises().SetCurrentPrestigeCurrency(clients);
        Franchises().SetPrestigeAvailable(true);
        TapAtRest("Bar/Prestige");
        TapAtRest("Info/Franchise");
        player.Until("ConfirmPrestigeScreen/Confirm");
    }
    void Confirm() { player.Tap("ConfirmPrestigeScreen/Confirm"); }
    /// Ends in the new market, with the greeting, the daily gift and the festival's invitation closed.
    void Arrive() {
        player.Until("Continue", 30);
        player.Tap("Continue");
        // Popups can come one after another, so the wait is repeated after every closing. The loop
        // ends only when a full wait leaves no screen open.
        for (player.Wait(3); !ViewManager::CurrentScreens().empty(); player.Wait(3))
            ViewManager::HideAll();
    }
    static double Income() { return Get<GeneratorsModule>().Controller().TotalPowerPerSecond(); }
    void TapAtRest(std::string_view target) {
        player.Until(target);
        player.Tap(target);
    }

    Drive::Player player{clock};
};

TEST_F(PrestigeScreensTest, ThreeFranchisesInOneRunPayOnceEachAndLeadToTheNextMarket) {
    BootWholeGame();
    // Needs the bakery still closed, as after boot or a franchise, since it buys it first. The
    // balance is read after the purchase, so the price stays out of the difference and only the
    // collected income counts.
    const auto bakerysIncome = [&] {
        TapAtRest("Bakery/ClosedGeneratorPanel/Canvas/Purchase");
        const double before = Get<PrestigeModule>().ExchangeCurrency()->Value();
        TapAtRest("Bakery/OpenedGeneratorPanel/Canvas/Collect");
        player.Wait(2);
        return Get<PrestigeModule>().ExchangeCurrency()->Value() - before;
    };
    const auto topUp = [] {
        CurrencyController& coins = *Get<PrestigeModule>().ExchangeCurrency();
        coins.Add(100);
        CurrencyView::Of(coins)->Add(100);
    };
    topUp();
    const double firstClients = Get<PrestigeModule>().PrestigeCurrency()->Value();
    // The yardstick for the loop: if the first clients were 10 and the bakery paid 20, each client
    // is worth 2, and after two franchises 2010 clients should pay 4020.
    const double incomePerClient = bakerysIncome() / firstClients;
    ASSERT_GT(incomePerClient, 0);

    for (int made = 1; made <= 3; ++made) {
        AskForFranchise(1000);
        // Two franchises are already made when the third is confirmed, and that third one is the
        // move that leaves this market.
        EXPECT_EQ(player.Sees("ConfirmPrestigeScreen/Entrance"), made == 3);
        Confirm();
        Arrive();
        const double clients = firstClients + 1000 * made;
        EXPECT_EQ(Franchises().PrestigesCount(), made);
        EXPECT_EQ(Get<PrestigeModule>().PrestigeCurrency()->Value(), clients);
        EXPECT_NEAR(bakerysIncome(), incomePerClient * clients, 1e-6);

        // The market the franchise left is as a fresh load of the same save would make it.
        player.Wait(1);
        // Both values are taken before the reload, to be compared with what the same save yields
        // after it.
        const std::vector<size_t> listeners = LastingListeners();
        const double income = Income();
        ScenesManager::ReloadScene();
        for (player.Wait(3); !ViewManager::CurrentScreens().empty(); player.Wait(3))
            ViewManager::HideAll();
        EXPECT_EQ(LastingListeners(), listeners) << made;
        EXPECT_NEAR(Income(), income, income * 1e-9) << made;
        // With no income at all, the comparison above would hold as 0 against 0 and prove nothing.
        EXPECT_GT(income, 0);
    }
    player.Expect("\"Willowmere\"");
}

TEST_F(PrestigeScreensTest, TheMapShowsEveryMarketInTurnAndTheLastNeverEnds) {
    BootWholeGame();
    struct Move {
        int prestiges;
        std::string from, count, to;
    };
    // The first number is the total of franchises made before the move, the count is that within
    // the market. The markets take 3, 4, 5 and 6, so a total of 11 is 3 + 4 + 4, shown as 4/5. At
    // 18 the last market is full at 6/6 and leads to itself.
    for (const Move& move : {Move{2, "Reedhollow", "2/3", "Willowmere"}, Move{6, "Willowmere", "3/4", "Frostfen"},
                             Move{11, "Frostfen", "4/5", "Saltwharf"}, Move{18, "Saltwharf", "6/6", "Saltwharf"}}) {
        // The count carries over between moves: the first ends at 3, so the second starts there
        // and climbs to 6.
        while (Franchises().PrestigesCount() < move.prestiges)
            Franchises().TestPrestige();
        ScenesManager::ReloadScene();
        player.Wait(0.1);
        Arrive();

        AskForFranchise(1000);
        player.Wait(0.5);
        Confirm();
        player.Wait(1);
        player.Expect(move.from + "/Panel", move.count);
        player.Until("Curtain/Fade", 20);
        // A new market starts from 0, while the last one keeps its full count.
        player.Expect(move.to + "/Panel", move.to == move.from ? move.count : "0");
        Arrive();
        player.Expect('"' + move.to + '"');
    }
}

// The pin stops bobbing while it travels to the next market, and settles at the height the map's template gives it.
TEST_F(PrestigeScreensTest, ThePinTravelsAtTheHeightTheMapsTemplateGivesIt) {
    // The template is changed before boot, so the screen is built with the height chosen here.
    Definition& screen = *Content::Find(Definition::Kind::Template, "screens/prestige/PrestigeScreen");
    Data* pin = const_cast<Data&>(screen.Composed()).Find("children");
    // A missing step turns the pointer null and the rest of the walk keeps it null, so the
    // assertion below catches a break anywhere on the path.
    for (const char* child : {"Map", "Pointer"}) {
        pin = pin ? pin->Find(child) : nullptr;
        pin = pin ? pin->Find("children") : nullptr;
    }
    pin = pin ? pin->Find("Pin") : nullptr;
    ASSERT_NE(pin, nullptr);
    constexpr float authored = 60;
    Data at = Data::List();
    at.Items() = {Data::Number(0), Data::Number(authored)};
    pin->Set("at", std::move(at));

    BootWholeGame();
    while (Franchises().PrestigesCount() < 2)
        Franchises().TestPrestige();
    ScenesManager::ReloadScene();
    player.Wait(0.1);
    Arrive();
    AskForFranchise(1000);
    Confirm();
    player.Until("Map/Pointer/Pin");
    const Node& shown = *Scenes::Find<PrestigeScreen>()->GetNode().Find("Map/Pointer/Pin");
    const Node& pointer = *shown.Parent();
    // The pin takes a tenth of a second to settle as the pointer sets off.
    int travelling = 0;
    float furthest = 0;
    // The frame limit ends the loop even if the curtain never comes.
    for (int frame = 0; frame < 1200 && !player.Sees("Curtain/Fade"); ++frame) {
        const Vector2 last = pointer.AnchoredPosition();
        RunFrames(1);
        // Only frames in which the pointer moved are counted, and the first eight of them are not
        // measured. From the ninth on, the largest distance from the authored height is kept.
        if (pointer.AnchoredPosition() != last && ++travelling > 8)
            furthest = std::max(furthest, std::abs(shown.AnchoredPosition().y - authored));
    }
    // Without enough moving frames, the distance would stay at its initial 0 and the next check
    // would pass unearned.
    EXPECT_GT(travelling, 30);
    EXPECT_LT(furthest, 0.01f);
}

TEST_F(PrestigeScreensTest, NothingStopsAPrestigeEvenWithNoClientToThrow) {
    BootWholeGame();
    // Half a client is less than one whole client, yet the franchise must still count.
    AskForFranchise(0.5);
    Confirm();
    player.Wait(0.6);
    // Pressing back and switching the menu's view both happen after confirming, and neither may
    // keep the arrival from coming.
    player.Back();
    EXPECT_FALSE(player.CanTap("PrestigeScreen/Clients"));
    EXPECT_TRUE(Map().Menu().IsVisible());
    Map().Menu().ShowCardsView();
    Arrive();
    EXPECT_EQ(Franchises().PrestigesCount(), 1);
}

// A franchise resets the shops and brings its clients in one change that the player cannot take back, so it waits
// while one of its saves can never land, and goes ahead once it can. Without the check it went ahead.
TEST_F(PrestigeScreensTest, AFranchiseWaitsWhileOneOfItsSavesCanNeverLand) {
    BootWholeGame();
    AskForFranchise(1000);
    // A directory takes the name of the temporary file, so no file can be written there. The one
    // inside it keeps a plain, non-recursive removal from clearing the way.
    const auto blocked = dataFolder / "PrestigeModule_1.gd.tmp";
    std::filesystem::create_directories(blocked / "inside");
    Confirm();
    player.Wait(3);
    EXPECT_EQ(Franchises().PrestigesCount(), 0);
    EXPECT_TRUE(WaitingSaves::IsFailing());
    std::filesystem::remove_all(blocked);
    // The confirmation is still there to press, since the blocked attempt changed no count.
    TapAtRest("ConfirmPrestigeScreen/Confirm");
    Arrive();
    EXPECT_EQ(Franchises().PrestigesCount(), 1);
}

TEST_F(PrestigeScreensTest, TheTutorialCanLockTheConfirmationAsItOpens) {
    BootWholeGame();
    ConfirmPrestigeView& view = Map().GetConfirmPrestigeView();
    // Subscribed before the screen is asked for, so the lock falls in the moment of opening.
    view.OnShow.Subscribe(&view, [&] { view.Screen().SetCloseLocked(true); });
    AskForFranchise(1000);
    player.Wait(1);
    player.Absent("Panel/Close");
    player.Tap("ConfirmPrestigeScreen/Overlay");
    EXPECT_TRUE(view.IsVisible());
}

TEST_F(PrestigeScreensTest, TheWelcomeWaitsForTheTermsAndMovesTheFirstTimeFlowOn) {
    // Set before boot, so the game starts with the terms still to be accepted and the welcome has
    // to hold back.
    termsAccepted = false;
    BootWholeGame();
    player.Wait(2);
    EXPECT_FALSE(Scenes::Find<PrestigeSuccessfullView>()->HasScreen());
    player.Tap("\"Accept\"");
    TapAtRest("Continue");
    EXPECT_EQ(FtueStateController::CurrentFirstTimeFlowStep(), EFirstTimeFlowStep::Welcome_Press);
}

}
}
