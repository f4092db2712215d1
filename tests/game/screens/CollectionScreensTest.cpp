/*
 * Plays the card collection's screens in a fully booted game through taps, waits and drags: chest
 * reveals, the chest purchase popup, card upgrades, the cards list and the way from a missing card
 * to the shop. The fixture clears the start screens first and then counts how often the reveal
 * raises OnHide, so a reveal is judged by its state and by that count. Gems exist twice, as the
 * currency's own value and as the amount its view shows; the two are raised separately, and a
 * purchase needs both. Two tests block the place of a save to see that nothing is spent until it
 * is clear.
 */
#include "drive/Player.h"
#include "engine/localization/Localization.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/services/piggy_bank/PiggyBankModule.h"
#include "game/screens/collection/cards/CardInfoScreen.h"
#include "game/screens/collection/cards/CardsScreen.h"
#include "game/screens/collection/packs/CardsPackAnimationController.h"
#include "game/screens/collection/packs/CardsPackConfirmPurchaseScreen.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/purchases/NoHardCurrencyScreen.h"
#include "game/screens/shop/ShopView.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "game/tutorials/notices/LinkNotices.h"
#include "kit/notices/NoticePanel.h"
#include "platform/files/Files.h"
#include "support/GameTest.h"

namespace com::Ostavel::Mirefold {
namespace {

using State = OpenCardsPacksScreen::State;

class CollectionScreensTest : public GameTest {
protected:
    // The first wait gives screens that open by themselves time to come up, HideAll closes them,
    // and the second wait lets them finish closing before a test begins.
    void SetUp() override {
        BootWholeGame();
        player.Wait(1);
        ViewManager::HideAll();
        player.Wait(1);
        reveal = Scenes::Find<OpenCardsPacksView>();
        // Subscribed only after the clearing above, so hides starts at 0 and counts only what
        // follows.
        reveal->OnHide.Subscribe(reveal.Get(), [this] { ++hides; });
    }

    static Card& CardOf(std::string_view key) { return *Get<CardsModule>().Controller().GetCardByKey(key); }
    static CurrencyView& Gems() { return *CurrencyView::Of(*Get<CardsModule>().PurchaseCurrency()); }
    static std::shared_ptr<CardsPackController> Chest(std::string_view key) {
        return std::make_shared<CardsPackController>(Get<CardsPack>(key), Get<CardsPacksModule>());
    }
    /// A wooden chest that has given the player exactly these copies.
    static OpenedPack Won(std::initializer_list<std::pair<std::string_view, int>> cards) {
        OpenedPack pack{Chest("ChestWood"), {}};
        for (const auto& [key, copies] : cards) {
            Card& card = CardOf(key);
            // The copies are added to what the player holds before any reveal is shown, as the
            // reveal only tells of cards already given. A card held 2 times and won 3 times stands
            // at 5, while its entry in the pack says 3.
            card.SetQuantity(card.Quantity() + copies);
            pack.cards.emplace_back(&card.Model(), copies);
        }
        return pack;
    }

    // Raises both the currency and the amount its view shows. With the currency alone, a purchase
    // would still be refused, as AChestIsBoughtOnlyWithGemsThatHaveArrived checks.
    void GiveGems(double amount) {
        Gems().Currency().Add(amount);
        Gems().Add(amount);
        player.Wait(0.1);
    }
    void Tap() { player.Tap("540,960"); }
    State Now() const { return reveal->Screen().CurrentState(); }
    // The state is read before each tap, so nothing is tapped if it already holds. The assertion
    // stops a reveal that never gets there after 100 taps, but it leaves only this helper: the
    // calling test runs on with the failure recorded.
    void TapUntil(State state) {
        for (int taps = 0; Now() != state; ++taps) {
            ASSERT_LT(taps, 100);
            Tap();
        }
    }

    Drive::Player player{clock};
    Handle<OpenCardsPacksView> reveal;
    int hides = 0;
};

TEST_F(CollectionScreensTest, ARevealLeftAloneWaitsAtEachStepForATap) {
    reveal->Show(Won({{"Crumb", 3}, {"MayorBullrush", 1}}));
    // Notices must be off as soon as Show returns, before another frame has run.
    EXPECT_FALSE(NoticePanel::EnableNotices());
    player.Wait(3);
    EXPECT_EQ(Now(), State::Drop);
    // Different cards are counted, not copies: three of Crumb and one of MayorBullrush make 2, not
    // 4.
    player.Expect("CardsLeft", "2");

    Tap();
    EXPECT_EQ(Now(), State::Opening);
    // The copies are counted up while the card is being picked: x1 is met in CardPicking, and x3
    // stands once the state has come to CardPick.
    player.Until("\"x1\"");
    EXPECT_EQ(Now(), State::CardPicking);
    player.Wait(3);
    EXPECT_EQ(Now(), State::CardPick);
    player.Expect("\"x3\"");
    player.Expect("\"Common card\"");

    Tap();
    player.Until("\"Legendary card\"");
    player.Expect("Card/LegendaryCardPanel", "Mayor Bullrush");
    player.Absent("\"Crumb\"");
    player.Wait(1);
    Tap();
    player.Expect("CardsLeft", "0");
    player.Wait(3);
    EXPECT_EQ(Now(), State::Resume);
    // The last step also waits for a tap, so three idle seconds must not have closed the reveal.
    EXPECT_EQ(hides, 0);

    Tap();
    player.Wait(0.3);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(NoticePanel::EnableNotices());
}

// Chests are opened before they are shown, so a banner or the piggy bank's tab may be up as the reveal begins.
TEST_F(CollectionScreensTest, WhatTheNoticesShowMakesWayForARevealAndComesBackAfterIt) {
    // As after any screen has closed.
    NoticePanel::SetEnableNotices(true);
    Scenes::Find<DailyMissionsNoticePanel>()->Show();
    Get<PiggyBankModule>().Controller().AddCurrency(5);
    reveal->Show(Won({{"Crumb", 1}}));
    // Looks once a second rather than once at the end, so a notice that comes up only for a while
    // during the reveal is caught too.
    for (int second = 0; second < 4; ++second) {
        player.Wait(1);
        player.Absent("Notices/Column/Mission");
        player.Absent("Notices/Piggy/Slot/Tab");
    }
    TapUntil(State::Resume);
    player.Absent("Notices/Column/Mission");
    Tap();
    player.Wait(1);
    // An assertion, because the return of the notices means nothing unless the reveal has closed.
    ASSERT_EQ(hides, 1);
    player.Expect("Notices/Column/Mission");
    player.Expect("Notices/Piggy/Slot/Tab");
}

TEST_F(CollectionScreensTest, HurriedTapsShowEveryPackAndEveryCardOfIt) {
    // The first holds more different cards than a wooden chest asks for.
    reveal->Show(std::vector{Won({{"Crumb", 9}, {"CopperKettle", 1}, {"MotherDough", 1}, {"MayorBullrush", 1}}),
                             Won({{"OldGill", 2}}), Won({})});
    // Called while the first call's packs are still being shown. The rounds below go on from the
    // first pack, come to three, and end in a single OnHide, so this call neither restarts the
    // reveal nor closes it a second time.
    reveal->Show(Won({{"DoctorSedge", 1}}));
    player.Wait(0.4);
    TapUntil(State::CardPick);
    // The full count must stand as soon as CardPick is reached, even when taps have cut the
    // counting short.
    player.Expect("\"x9\"");
    TapUntil(State::Resume);
    player.Expect("Rows/Second", "Mayor Bullrush");

    // The state is still Resume here, so TapUntil(State::Resume) alone would return without a tap.
    // Going to Drop first makes sure that the next pack has begun.
    TapUntil(State::Drop);
    TapUntil(State::Resume);
    player.Expect("Rows/First", "Old Gill");
    player.Absent("\"Copper Kettle\"");
    player.Absent("\"Mayor Bullrush\"");

    TapUntil(State::Drop);
    TapUntil(State::Resume);
    EXPECT_EQ(hides, 0);
    Tap();
    player.Wait(0.3);
    EXPECT_EQ(hides, 1);
}

TEST_F(CollectionScreensTest, TheBackKeyEndsARevealAtAnyMomentAndItsEndCanStartTheNext) {
    // The back key comes before any frame has run, shortly after the start, and well into the
    // reveal.
    for (const double moment : {0.0, 0.15, 1.0}) {
        hides = 0;
        reveal->Show(Won({{"Crumb", 1}}));
        // Starts a reveal without packs from within the OnHide of the first, which must end by
        // itself. Subscribed for one call only, since otherwise the end of the empty reveal would
        // start yet another.
        reveal->OnHide.SubscribeOnce(reveal.Get(), [&] { reveal->Show(std::vector<OpenedPack>{}); });
        player.Wait(moment);
        ViewManager::Back();
        player.Wait(0.17);
        // Only the reveal left for a full second has come as far as having its animation; one
        // ended at 0 or 0.15 s must not make it afterwards.
        EXPECT_EQ(reveal->GetNode().GetInChildren<CardsPackAnimationController>() != nullptr, moment > 0.3) << moment;
        player.Wait(1);
        // One for the reveal that the key ended and one for the empty reveal that followed it.
        EXPECT_EQ(hides, 2) << moment;
        EXPECT_FALSE(reveal->HasScreen());
    }
}

TEST_F(CollectionScreensTest, AChestIsBoughtOnlyWithGemsThatHaveArrived) {
    auto& confirmation = *Scenes::Find<CardsPackConfirmPurchaseView>();
    const auto chest = Chest("ChestGold");
    // What is missing, not the full cost: with a cost of 500 and 20 gems shown, it is 480. Adding
    // it once brings the player to exactly the cost, so both amounts end at 0.
    const double price = chest->GetCardsPack().PurchaseCost() - Gems().CurrencyValue();
    // Starts as false, so the test also fails if the purchase is never reported.
    bool reportedBeforeTheReveal = false;
    CardsPackConfirmPurchaseScreen::OnConfirmPurchase.Subscribe(
        &confirmation, [&] { reportedBeforeTheReveal = !reveal->IsVisible(); });

    confirmation.Show(chest).SetCloseLocked(true);
    player.Until("Panel/Confirm");
    player.Expect("Rows/AtLeastCardsPanel[1]", "Rare");
    player.Expect("Rows/AtLeastCardsPanel[2]", "Epic");
    player.Absent("CardsPackConfirmPurchaseScreen/Panel/Close");
    // A tap beside the panel must not close the locked popup, or the next tap would find no
    // Confirm.
    player.Tap("20,960");
    player.Tap("Panel/Confirm");
    EXPECT_TRUE(Scenes::Find<NoHardCurrencyView>()->IsVisible());
    player.Back();

    // The currency now covers the cost but the shown amount does not, so Confirm must not yet sell
    // the chest.
    Gems().Currency().Add(price);
    player.Until("Panel/Confirm");
    player.Tap("Panel/Confirm");
    EXPECT_FALSE(reveal->IsVisible());

    Gems().Add(price);
    player.Tap("Panel/Confirm");
    EXPECT_TRUE(reveal->IsVisible());
    EXPECT_FALSE(confirmation.IsVisible());
    EXPECT_TRUE(reportedBeforeTheReveal);
    player.Wait(0.1);
    EXPECT_EQ(Gems().CurrencyValue(), 0);
    EXPECT_EQ(Gems().Currency().Value(), 0);
}

// A chest's gems, its cards and its count land as one change: while the place of one of its saves can never take a
// file, part of it would land, so the chest is not sold until the place is clear.
TEST_F(CollectionScreensTest, AChestWaitsWhileOneOfItsSavesCanNeverLand) {
    auto& confirmation = *Scenes::Find<CardsPackConfirmPurchaseView>();
    const auto chest = Chest("ChestGold");
    const double price = chest->GetCardsPack().PurchaseCost() - Gems().CurrencyValue();
    Gems().Currency().Add(price);
    Gems().Add(price);
    const auto blocked = dataFolder / "CardsModule_1.gd.tmp";
    // A directory stands where the file would have to go, and the folder inside it keeps it from
    // being removed as an empty one.
    std::filesystem::create_directories(blocked / "inside");

    confirmation.Show(chest);
    player.Until("Panel/Confirm");
    player.Tap("Panel/Confirm");
    EXPECT_FALSE(reveal->IsVisible());
    EXPECT_TRUE(confirmation.IsVisible());
    // A refused purchase takes nothing: the shown gems still equal the cost, so the same tap
    // succeeds once the place is clear.
    EXPECT_EQ(Gems().CurrencyValue(), chest->GetCardsPack().PurchaseCost());

    std::filesystem::remove_all(blocked);
    player.Tap("Panel/Confirm");
    EXPECT_TRUE(reveal->IsVisible());
    player.Wait(0.1);
    EXPECT_EQ(Gems().CurrencyValue(), 0);
}

// The warning that progress is not being kept is the one a player must read whatever is open. It was drawn under the
// popup's dimmer, at about 1.7:1 against it.
TEST_F(CollectionScreensTest, TheWarningThatNothingIsSavedIsReadOverAChestsPopup) {
    auto& confirmation = *Scenes::Find<CardsPackConfirmPurchaseView>();
    Files::FailOperation(FileOperation::Write, 1, EIO);
    Get<EconomyModule>().Persistence().Save();
    player.Until("\"Progress cannot be saved\"");
    confirmation.Show(Chest("ChestWood"));
    player.Until("Panel/Confirm");
    player.Wait(1);
    EXPECT_THAT(player.Look(), testing::HasSubstr("\"Progress cannot be saved!\""));
    // The fault is set through a static call and not through the fixture, so it is lifted here
    // before the game is torn down.
    Files::ClearFaults();
}

TEST_F(CollectionScreensTest, AnUpgradeWaitsWhileOneOfItsSavesCanNeverLand) {
    Card& card = CardOf("Crumb");
    // The single copy comes first because the cost on the next line is read from the card as it
    // stands then. The card ends with exactly the copies that one upgrade takes.
    card.SetQuantity(1);
    card.SetQuantity(card.NextLevelCardsQuantityCost());
    GiveGems(card.NextLevelCurrencyCost());
    const auto blocked = dataFolder / "CardsModule_1.gd.tmp";
    std::filesystem::create_directories(blocked / "inside");
    Scenes::Find<MenuView>()->ShowCardsView();
    player.Until("Cards/Crumb");
    player.Tap("Cards/Crumb");
    player.Until("Panel/Upgrade");
    player.Tap("Panel/Upgrade");
    EXPECT_EQ(card.Level(), 1);
    EXPECT_EQ(Gems().CurrencyValue(), card.NextLevelCurrencyCost());

    std::filesystem::remove_all(blocked);
    player.Until("Panel/Upgrade");
    player.Tap("Panel/Upgrade");
    EXPECT_EQ(card.Level(), 2);
    EXPECT_EQ(Gems().CurrencyValue(), 0);
}

TEST_F(CollectionScreensTest, AnUpgradeNeedsCopiesAndGemsAndOpeningTheCardAcknowledgesIt) {
    Card& card = CardOf("Crumb");
    card.SetQuantity(1);
    card.SetQuantity(card.NextLevelCardsQuantityCost());
    Scenes::Find<MenuView>()->ShowCardsView();
    player.Until("Cards/Crumb");
    player.Expect("Crumb/Notify");
    player.Tap("Cards/Crumb");
    player.Back();
    player.Until("Cards/Crumb");
    // Opening the card clears the mark that calls for attention, while LevelUp stays for as long
    // as the copies suffice.
    player.Absent("Crumb/Notify");
    player.Expect("Crumb/LevelUp");

    player.Tap("Cards/Crumb");
    player.Until("Panel/Upgrade");
    player.Tap("Panel/Upgrade");
    EXPECT_TRUE(Scenes::Find<NoHardCurrencyView>()->IsVisible());
    player.Back();
    GiveGems(card.NextLevelCurrencyCost());
    player.Until("Panel/Upgrade");
    const std::string before = player.TextOf("First/Power");
    player.Tap("Panel/Upgrade");
    EXPECT_EQ(card.Level(), 2);
    EXPECT_EQ(Gems().CurrencyValue(), 0);
    EXPECT_NE(player.TextOf("First/Power"), before);

    // Gems alone are not enough: the upgrade has used up the copies, so the level must stay at 2.
    GiveGems(1000);
    player.Tap("Panel/Upgrade");
    EXPECT_EQ(card.Level(), 2);
    player.Back();
    player.Until("Cards/Crumb");
    player.Absent("Crumb/LevelUp");
    card.SetQuantity(card.NextLevelCardsQuantityCost());
    player.Expect("Crumb/Notify");
}

TEST_F(CollectionScreensTest, AShorterWaitReadsAsANegativeTime) {
    const auto cards =
        Get<CardsModule>().Settings().GetCardsWithMechanic(CardMechanic::EMechanic::TapEventWaitDurationIncrement, 0);
    Scenes::Find<CardInfoView>()->Show(*cards.at(0)->Controller());
    player.Until("Panel/GetIt");
    // The minus must be followed by a digit other than zero and, in the end, a unit: -5s or -1.5m
    // would match, while 5s or -0s would not.
    EXPECT_THAT(player.TextOf("Panel/Effects"), testing::ContainsRegex("-[1-9][0-9.]*[sm]"));
}

// Scrolling down, the next set's own title slides into the heading at the top and hands it its name; scrolling back
// up, it slides out again and the heading names the set above.
TEST_F(CollectionScreensTest, TheHeadingAtTheTopNamesTheSetInSight) {
    Scenes::Find<MenuView>()->ShowCardsView();
    player.Until("Cards/Crumb");
    const std::string first = player.TextOf("CardsScreen/Title/Title");
    const std::string second = Localization::Translate(Get<CardsModule>().Settings().CardsSets().at(1)->NameTerm());
    // With equal names scrollUntil would return without a single drag and prove nothing.
    ASSERT_NE(first, second);

    // Drags until the heading reads as wanted, at most eight times, with a second after each drag
    // for the list to come to rest.
    const auto scrollUntil = [&](std::string_view from, std::string_view to, const std::string& heading) {
        for (int drags = 0; player.TextOf("CardsScreen/Title/Title") != heading; ++drags) {
            ASSERT_LT(drags, 8) << "the heading never read " << heading;
            player.Drag(from, to, 1.5);
            player.Wait(1);
        }
    };
    scrollUntil("540,1400", "540,1000", second);
    scrollUntil("540,1000", "540,1400", first);
}

// From the tower, and from over an open shop, which is kept.
TEST_F(CollectionScreensTest, ACardNotYetFoundLeadsToTheShopsChests) {
    ShopView& shop = *Scenes::Find<ShopView>();
    CardInfoView& info = *Scenes::Find<CardInfoView>();
    for (const bool overTheShop : {false, true}) {
        if (overTheShop) {
            // Opens the shop at another group, so that the chests are out of sight and the button
            // on the card has to bring them there.
            shop.Menu().ShowStoreView(EShopGroup::HardCurrencyPacks);
            player.Wait(2);
            player.Absent("Chests/Grid/Wood");
        }
        info.Show(CardOf("Crumb"));
        player.Until("Panel/GetIt");
        player.Tap("Panel/GetIt");
        player.Until("Chests/Grid/Wood");
        EXPECT_FALSE(info.HasScreen());
        EXPECT_TRUE(shop.IsVisible());
        // The line must end right after ShopScreen, so no other screen lies over the shop.
        EXPECT_THAT(player.Look(), testing::StartsWith("screens: MenuView > ShopScreen\n")) << overTheShop;
        ViewManager::HideAll();
        player.Wait(2);
    }
}

TEST_F(CollectionScreensTest, TilesOpenNothingWhileTheCardPopupIsSwitchedOff) {
    auto& info = *Scenes::Find<CardInfoView>();
    Scenes::Find<MenuView>()->ShowCardsView();
    player.Until("Cards/Crumb");
    // Switched off comes first, because the popup that opens in the second round would cover the
    // tiles.
    for (const bool enabled : {false, true}) {
        info.SetEnabled(enabled);
        player.Tap("Cards/Crumb");
        EXPECT_EQ(info.IsVisible(), enabled);
    }
}

}
}
