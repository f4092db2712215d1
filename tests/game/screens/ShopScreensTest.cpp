#include "drive/Player.h"
#include "engine/core/EnumNames.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/core/rules/rewards/MultipleRewards.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/services/deals/DealsModule.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "game/screens/promotions/PromoteTimeJumpScreen.h"
#include "game/screens/purchases/PurchaseResultScreens.h"
#include "game/screens/road_map/RoadMapScreen.h"
#include "game/screens/shop/ShopView.h"
#include "game/screens/shop/discounts/SpecialDiscountSkinLocator.h"
#include "game/screens/shop/offers/DealPanel.h"
#include "game/shell/currency/EconomyView.h"
#include "game/shell/menu/MenuView.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/cards/rules/CardsPackReward.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/road_map/RoadMapModule.h"
#include "game/state/shop/ShopModule.h"
#include "support/GameTest.h"

namespace com::Ostavel::Mirefold {
namespace {

/// A road map whose steps are these, running from now on for a year.
std::string RoadMapOf(std::string_view steps) {
    return fmt::format(R"({{"RoadMapReeds": {{"Enabled": true, "From": "2026-01-01T00:00:00",
                            "To": "2028-01-01T00:00:00", "List": [{}]}}}})",
                       steps);
}

/// How often the analytics log holds `what`.
int Told(const std::filesystem::path& folder, std::string_view what) {
    const std::optional<Bytes> log = Files::ReadIfPresent(folder / "services/analytics.log");
    int count = 0;
    for (std::size_t at = 0; log && (at = log->find(what, at)) != Bytes::npos; ++at)
        ++count;
    return count;
}

class ShopScreensTest : public GameTest {
protected:
    void Start() {
        BootWholeGame();
        ViewManager::HideAll();
        RunSeconds(1);
    }

    template <class T>
    static T& The() {
        return *Handle<T>(Scenes::Find<T>());
    }
    static CurrencyView& Gems() { return The<EconomyView>().HardCurrencyView(); }
    static ShopView& Shop() { return The<ShopView>(); }
    static RoadMapView& RoadMap() { return The<RoadMapView>(); }
    static int Step() { return Get<RoadMapModule>().Step(); }
    static size_t Pending() { return Get<InAppPurchasesModule>().Controller().PendingPurchases().size(); }
    static int CardsOwned() {
        int owned = 0;
        for (const auto& card : Get<CardsModule>().Controller().Cards())
            owned += card->Quantity();
        return owned;
    }

    void Press(std::string_view target) {
        player.Until(target, 30);
        player.Tap(target);
    }
    void GoTo(std::string_view scene) {
        ScenesManager::ChangeScene(&Get<Scene>(scene));
        RunFrames();
        RunUntilActive();
    }
    /// Once the bursts have landed, the counter shows all that the player has.
    static void ExpectGems(double amount) {
        EXPECT_DOUBLE_EQ(Gems().Currency().Value(), amount);
        EXPECT_DOUBLE_EQ(Gems().CurrencyValue(), amount);
    }

    Drive::Player player{clock};
};

TEST_F(ShopScreensTest, ASalesLinkWaitsForTheRoadMapToCloseAndOpensAShopThatWorksAndCloses) {
    Start();
    RoadMap().ShowPanel();
    player.Until("RoadPoint[1]/Pay");
    player.OpenLink("mirefold://sales");
    player.Wait(3);
    EXPECT_FALSE(Shop().IsVisible());

    player.Tap("Panel/Close");
    player.Until("RemoveAdsDealDealPanel/Card/Buy");
    EXPECT_TRUE(Shop().IsVisible() && Shop().Menu().IsVisible());
    EXPECT_EQ(ViewManager::CurrentScreen(), EScreen::Shop);
    player.Back();
    player.Wait(1);
    EXPECT_FALSE(Shop().HasScreen());
    EXPECT_TRUE(ViewManager::CurrentScreens().empty());
}

TEST_F(ShopScreensTest, ALaunchLinkOpensTheShopOnceAndTwoLinksAtOnceLeaveOneUsableShop) {
    launchLink = "mirefold://sales/winter";
    BootWholeGame();
    player.Until("RemoveAdsDealDealPanel/Card/Buy", 30);
    player.OpenLink("mirefold://sales");
    player.OpenLink("mirefold://sales?again");
    player.Wait(3);
    EXPECT_TRUE(Shop().IsVisible());
    EXPECT_EQ(ViewManager::CurrentScreens().size(), 2);
    player.Back();
    player.Wait(3);
    // Each waiting link opens the shop again once the one before has gone.
    player.Until("RemoveAdsDealDealPanel/Card/Buy");
    player.Back();
    player.Wait(3);
    player.Back();
    player.Wait(3);
    EXPECT_FALSE(Shop().HasScreen());
    player.OpenLink("mirefold://events");
    player.Wait(3);
    EXPECT_FALSE(Shop().HasScreen());
}

TEST_F(ShopScreensTest, TheStarterDealsBadgeClaimsWhatItIsWorthInBothLanguages) {
    Start();
    Shop().Menu().ShowStoreView(EShopGroup::Deal, &Get<Deal>("StarterDeal"));
    player.Until("StarterDealDealPanel/Card/Buy");
    player.Expect("StarterDealDealPanel/Card/Value/Text", "+50% value");
    Localization::SetCurrentLanguage("Spanish");
    RunFrames();
    player.Expect("StarterDealDealPanel/Card/Value/Text", "+50% de valor");
}

TEST_F(ShopScreensTest, EveryDealPresentsItsCardPackLast) {
    Start();
    std::vector<Deal*> deals = Get<DealsModule>().Settings().Deals();
    deals.push_back(&Get<DealsModule>().Settings().StarterDeal());
    deals.push_back(Shop().NoAdsDeal());
    for (const Deal* deal : deals) {
        SCOPED_TRACE(deal->AssetName());
        const auto& rewards = dynamic_cast<const MultipleRewards&>(*deal->Reward()).Rewards();
        for (size_t index = 0; index + 1 < rewards.size(); ++index)
            EXPECT_EQ(dynamic_cast<const CardsPackReward*>(rewards[index].get()), nullptr);
    }
}

TEST_F(ShopScreensTest, ADealPaidForAfterTheShopClosedIsGrantedEndedAndCounted) {
    Start();
    DealsController& deals = Get<DealsModule>().Controller();
    ASSERT_EQ(deals.CurrentDeal(), &Get<Deal>("StarterDeal"));
    const double gems = Gems().CurrencyValue();
    const int cards = CardsOwned();
    int purchases = 0;
    DealPanel::OnPurchase.Subscribe(&Gems(), [&](Deal&) { ++purchases; });

    Shop().Menu().ShowStoreView(EShopGroup::Deal, deals.CurrentDeal());
    Press("StarterDealDealPanel/Card/Buy");
    player.Until("\"Buy\"");
    ViewManager::HideUntil(*ViewManager::CurrentScreens().back());
    Shop().Menu().Hide();
    player.Wait(1);
    Press("\"Buy\"");
    player.Wait(5);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(deals.CurrentDeal(), nullptr);
    EXPECT_TRUE(GameStateManager::NoAds());
    ExpectGems(gems + 600);
    EXPECT_GT(CardsOwned(), cards);
    DealPanel::OnPurchase.UnsubscribeAll(&Gems());
}

TEST_F(ShopScreensTest, ABoughtDealLeavesTheShopsListAndTheSectionBelowTakesItsTitle) {
    Start();
    Shop().Menu().ShowStoreView();
    Press("RemoveAdsDealDealPanel/Card/Buy");
    Press("\"Buy\"");
    player.Wait(6);
    player.Absent("RemoveAdsDealDealPanel");
    EXPECT_FALSE(player.CanTap("RemoveAdsDealDealPanel/Card/Buy"));
    // Neither a snap to the gone tile nor a change of language reaches it.
    Shop().SnapTo(EShopGroup::Deal, Shop().NoAdsDeal());
    Localization::SetCurrentLanguage("Spanish");
    player.Wait(1);
    EXPECT_EQ(Diagnostics::UncaughtErrors(), 0);
    player.Back();
}

TEST_F(ShopScreensTest, EverySaleHasARegisteredSkinAndTheDefaultOneIsWornInSpring) {
    clock.SetUnixTime(DateTime(2027, 4, 10, 9).UnixTime());
    Start();
    const auto& locator = The<SpecialDiscountSkinLocator>();
    const Sprite* menuIcon = &Resources::Get<Sprite>("icons/shop");
    for (const Discount* discount : Get<InAppPurchasesModule>().Settings().Discounts()) {
        SCOPED_TRACE(discount->Key());
        EXPECT_TRUE(std::ranges::count(locator.RegisteredSkins(), discount->Key()));
        const auto* skin = Resources::Find<SpecialDiscountsSkin>(discount->Key());
        ASSERT_NE(skin, nullptr);
        if (skin->UseOffLabelOnShopIcon()) {
            EXPECT_TRUE(skin->HasShopIcon() && skin->ShopIcon() != menuIcon);
        }
    }
    ASSERT_NE(locator.CurrentDiscount(), nullptr);
    EXPECT_EQ(locator.CurrentDiscount()->Model().Key(), "SpringSale");
    EXPECT_EQ(locator.CurrentSpecialDiscountSkin(), &Get<SpecialDiscountsSkin>("Default"));
}

TEST_F(ShopScreensTest, TheHarvestSaleLabelsTheShopIconOnlyWhileItRuns) {
    clock.SetUnixTime(DateTime(2027, 2, 28, 23, 55).UnixTime());
    Start();
    Node& icon = *Scenes::Active().Find("Hud/Menu/Bar/Store/Face/Icon");
    const Node& label = *icon.Find("Sale");
    EXPECT_TRUE(label.IsActiveSelf());
    EXPECT_EQ(icon.Get<Image>()->GetSprite(), &Resources::Get<Sprite>("icons/sale"));
    player.Wait(400);
    EXPECT_FALSE(label.IsActiveSelf());
    EXPECT_EQ(icon.Get<Image>()->GetSprite(), &Resources::Get<Sprite>("icons/shop"));
}

TEST_F(ShopScreensTest, TheFestivalsShopDoesNotDressForTheMarketsSales) {
    Start();
    // A purchase brings the lantern sale, whose banner heads the market's shop.
    Get<InAppPurchaseProduct>("GemPack1").Purchase([](const InAppPurchaseResult&) {});
    Press("\"Buy\"");
    player.Wait(2);
    ASSERT_NE(The<SpecialDiscountSkinLocator>().CurrentSpecialDiscountSkin(), nullptr);
    ASSERT_TRUE(The<SpecialDiscountSkinLocator>().CurrentSpecialDiscountSkin()->HasShopHeader());
    Shop().Menu().ShowStoreView();
    player.Wait(2);
    EXPECT_TRUE(Shop().Screen().GetNode().Find("Header")->IsActiveSelf());
    ViewManager::HideAll();
    player.Wait(2);

    GoTo("SpecialEventScene");
    player.Wait(2);
    ViewManager::HideAll();
    Shop().Menu().ShowStoreView();
    player.Wait(2);
    ASSERT_TRUE(Shop().IsVisible());
    EXPECT_FALSE(Shop().Screen().GetNode().Find("Header")->IsActiveSelf());
    player.Expect("Chests/Caption", "festival");
    EXPECT_FALSE(Scenes::Active().Find("Hud/Menu/Bar/Store/Face/Icon/Sale")->IsActiveSelf());
}

// Left open across the night that ends the harvest sale and begins the spring one, the shop follows both in what each
// price shows and in what the store is asked for. Before, it kept the prices it opened with: it sold the harvest's pack
// at its sale price once the sale was over, and the spring's at the full price.
TEST_F(ShopScreensTest, AnOpenShopFollowsASalesEndAndBeginningInWhatItShowsAndSells) {
    clock.SetUnixTime(DateTime(2027, 2, 28, 23, 58).UnixTime());
    Start();
    Press("Shop/Plus");
    player.Until("CurrencyPackPanel[3]/Buy");
    player.Expect("CurrencyPackPanel[3]/Buy", "$5.99");
    player.Expect("CurrencyPackPanel[3]/Buy", "-40%");
    player.Expect("CurrencyPackPanel[1]/Buy", "$1.99");
    player.Absent("\"$0.99\"");

    player.Wait(150);
    ASSERT_TRUE(Shop().IsVisible());
    player.Expect("CurrencyPackPanel[3]/Buy", "$9.99");
    player.Absent("\"$5.99\"");
    player.Expect("CurrencyPackPanel[1]/Buy", "$0.99");
    player.Expect("CurrencyPackPanel[1]/Buy", "-50%");

    for (const char* pack : {"CurrencyPackPanel[3]/Buy", "CurrencyPackPanel[1]/Buy"}) {
        Press(pack);
        Press("Panel/Buy");
        player.Wait(3);
    }
    const std::string log = ReadFile("services/store.log");
    EXPECT_THAT(log, testing::HasSubstr("charged mirefold.gems.3 order-"));
    EXPECT_THAT(log, testing::HasSubstr("charged mirefold.gems.1.sale order-"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("mirefold.gems.3.sale")));
}

// A sale that begins under one that keeps the shop's look still changes the prices of what it covers, in what the open
// shop shows and sells: the spring sale here begins while the harvest sale, earlier in the list, dresses the shop.
TEST_F(ShopScreensTest, AnOpenShopFollowsASaleThatBeginsUnderTheLookOfAnother) {
    SetRemoteConfig(R"({"SpringSaleDates": {"Enabled": true, "From": "2027-01-01T00:02:00",
                                            "To": "2027-06-01T00:00:00"}})");
    clock.SetUnixTime(DateTime(2027, 1, 1, 0, 0).UnixTime());
    Start();
    Press("Shop/Plus");
    player.Until("CurrencyPackPanel[1]/Buy");
    player.Expect("CurrencyPackPanel[1]/Buy", "$1.99");
    player.Expect("CurrencyPackPanel[3]/Buy", "-40%");
    const Node& grid = *Shop().Screen().GetNode().Find("Shelves/List/Content/Gems/Grid");
    const Sprite* harvest = Get<SpecialDiscountsSkin>("HarvestSale").OffLabel();
    ASSERT_EQ(grid.Child(3).Find("Buy/Face/Sale/Off")->Get<Image>()->GetSprite(), harvest);

    player.Wait(150);
    ASSERT_TRUE(Shop().IsVisible());
    player.Expect("CurrencyPackPanel[1]/Buy", "$0.99");
    player.Expect("CurrencyPackPanel[1]/Buy", "-50%");
    EXPECT_EQ(grid.Child(1).Find("Buy/Face/Sale/Off")->Get<Image>()->GetSprite(), harvest);
    Press("CurrencyPackPanel[1]/Buy");
    Press("Panel/Buy");
    player.Wait(3);
    EXPECT_THAT(ReadFile("services/store.log"), testing::HasSubstr("charged mirefold.gems.1.sale order-"));
}

// A sale's banner above the shop goes with the sale while the shop is open, and the prices of what another sale still
// covers take that sale's look. Before, the lantern sale's banner stayed up over full prices, saying "Last call".
TEST_F(ShopScreensTest, AnOpenShopTakesDownTheBannerOfASaleThatEnds) {
    // A purchase brings the lantern sale, for four hours, which the next start keeps.
    EarlierRun([&] {
        Start();
        Get<InAppPurchaseProduct>("GemPack4").Purchase([](const InAppPurchaseResult&) {});
        Press("Panel/Buy");
        player.Wait(2);
    });
    Away(4 * 3600 - 60);
    Start();
    Press("Shop/Plus");
    player.Until("CurrencyPackPanel[4]/Buy");
    const Node& header = *Shop().Screen().GetNode().Find("Header");
    EXPECT_TRUE(header.IsActiveSelf());
    player.Expect("CurrencyPackPanel[4]/Buy", "$11.99");

    player.Wait(90);
    ASSERT_TRUE(Shop().IsVisible());
    EXPECT_FALSE(header.IsActiveSelf());
    player.Absent("\"Last call\"");
    player.Expect("CurrencyPackPanel[4]/Buy", "$19.99");
    EXPECT_TRUE(header.Children().empty());
    // The harvest sale runs on under it, in its own look.
    player.Expect("CurrencyPackPanel[3]/Buy", "$5.99");
    const Node& grid = *Shop().Screen().GetNode().Find("Shelves/List/Content/Gems/Grid");
    EXPECT_EQ(grid.Child(3).Find("Buy/Face/Sale/Off")->Get<Image>()->GetSprite(),
              Get<SpecialDiscountsSkin>("HarvestSale").OffLabel());
}

TEST(RoadMapConfigTest, RefusesADocumentThatCannotBePlayedAsItIsWritten) {
    const auto doc = [](std::string_view steps) {
        return fmt::format(R"({{"Enabled": true, "From": "2026-01-01", "To": "2028-01-01", "List": [{}]}})", steps);
    };
    EXPECT_TRUE(RoadMapConfig::Get(doc(R"({"Type": "GEMS", "Amount": 5, "Rewards": [{"Type": 2, "Total": 100}]})")));
    EXPECT_TRUE(RoadMapConfig::Get(doc("")));
    for (
        const std::string& bad : std::vector<std::string>{
            R"({"Enabled": true, "From": "2026-01-01", "To": "2028-01-01"})", doc("null"), doc(R"({"Type": "FREE"})"),
            doc(R"({"Type": "FREE", "Rewards": [null]})"), doc(R"({"Type": "CHEAP", "Rewards": []})"),
            doc(R"({"Type": 9, "Rewards": []})"), doc(R"({"Type": "FREE", "Rewards": [{"Type": 8, "Total": 1}]})"),
            doc(R"({"Type": "FREE", "Rewards": [{"Type": "GEMS", "Total": -1}]})"),
            doc(R"({"Type": "GEMS", "Amount": -5, "Rewards": []})"), doc(R"({"Type": "GEMS", "Rewards": []})"),
            doc(R"({"Type": "FREE", "Rewards": [{"Type": "WOOD_CHEST", "Total": 60}, {"Type": "EPIC_CHEST", "Total": 41}]})"),
            doc(R"({"Type": "FREE", "Rewards": [{"Type": "WOOD_CHEST", "Total": 2000000000}]})"), std::string("[]"),
            std::string("")}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(RoadMapConfig::Get(bad));
    }
}

TEST_F(ShopScreensTest, ARoadMapsWindowIsReadOnTheDevicesClockWhateverZoneItsDatesName) {
    // Five hours ahead of UTC, where it is 17:00.
    const std::string zone = getenv("TZ") ? getenv("TZ") : "";
    setenv("TZ", "XYZ-5", 1);
    tzset();
    clock.SetUnixTime(DateTime(2027, 1, 1, 12).UnixTime());
    RunFrames();
    const auto remaining = [](std::string_view from, std::string_view to) {
        const auto config =
            RoadMapConfig::Get(fmt::format(R"({{"Enabled": true, "From": "{}", "To": "{}", "List": []}})", from, to));
        return config ? config->RemainingTime() : -1;
    };
    EXPECT_NEAR(remaining("2027-01-01", "2027-01-01T18:00:00"), 3600, 0.1);
    EXPECT_NEAR(remaining("2027-01-01T00:00:00+05:00", "2027-01-01T18:00:00-03:30"), 3600, 0.1);
    EXPECT_NEAR(remaining("2027-01-01T16:00:00Z", "2027-01-01T18:00:00.5Z"), 3600.5, 0.1);
    EXPECT_EQ(remaining("2027-01-01T17:30:00", "2027-02-01"), 0);
    EXPECT_EQ(remaining("2026-01-01", "2027-01-01T16:59:00"), 0);
    EXPECT_EQ(remaining("2026-01-01", "2027-13-01T18:00:00+05:00"), -1);
    zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
    tzset();
}

TEST_F(ShopScreensTest, EachStepIsAnnouncedOnceAndTheLastHidesTheRoadMapAndIsKeptAsThreeBareIntegers) {
    SetRemoteConfig(RoadMapOf(R"({"Type": "FREE", "Rewards": [{"Type": "GEMS", "Total": 5}]},
                                 {"Type": "GEMS", "Amount": 5, "Rewards": [{"Type": "TIME_JUMP", "Total": 60}]})"));
    Start();
    using Change = std::tuple<int, StepType, std::optional<StepType>, std::string>;
    std::vector<Change> changes;
    RoadMapView::OnStepChanged.Subscribe(&Gems(),
                                         [&](int step, StepType type, std::optional<StepType> next,
                                             const std::string& key) { changes.emplace_back(step, type, next, key); });
    player.Expect("Deals/RoadMap");
    for (int step = 0; step < 2; ++step) {
        RoadMap().ShowPanel();
        Press("RoadPoint[1]/Pay");
        player.Wait(4);
    }
    RoadMapView::OnStepChanged.UnsubscribeAll(&Gems());
    EXPECT_EQ(changes, (std::vector<Change>{{0, StepType::FREE, StepType::GEMS, "RoadMapReeds"},
                                            {1, StepType::GEMS, std::nullopt, "RoadMapReeds"}}));
    EXPECT_FALSE(RoadMap().IsVisible());
    player.Absent("Deals/RoadMap");
    // The step, the end date's ticks and no awaited purchase, with no array around them.
    const Bytes file = ReadFile("RoadMapModule_1.gd");
    ASSERT_GE(file.size(), 3);
    EXPECT_EQ(static_cast<std::uint8_t>(file.front()), 2);
    EXPECT_EQ(static_cast<std::uint8_t>(file.back()), 0xff);
}

TEST_F(ShopScreensTest, AGemsStepThePlayerCannotAffordOffersTheShortfallAboveThePanelAndStaysUntaken) {
    SetRemoteConfig(RoadMapOf(R"({"Type": "GEMS", "Amount": 1000, "Rewards": [{"Type": "GEMS", "Total": 5}]})"));
    Start();
    const double gems = Gems().CurrencyValue();
    RoadMap().ShowPanel();
    Press("RoadPoint[1]/Pay");
    player.Until("NoHardCurrencyScreen/Panel/Close");
    player.Tap("NoHardCurrencyScreen/Panel/Close");
    player.Wait(2);
    EXPECT_TRUE(RoadMap().IsVisible());
    EXPECT_TRUE(player.CanTap("RoadPoint[1]/Pay"));
    EXPECT_EQ(Step(), 0);
    ExpectGems(gems);
}

// The analytics tell what landed: a step paid with gems tells of its spend once the step is on the disk. Before, the
// spend was told as the gems were taken, before the step, and so also of a step whose save never landed.
TEST_F(ShopScreensTest, AGemsStepsSpendIsToldOnceTheStepHasLanded) {
    SetRemoteConfig(RoadMapOf(R"({"Type": "GEMS", "Amount": 5, "Rewards": [{"Type": "TIME_JUMP", "Total": 60}]})"));
    Start();
    Gems().Currency().Add(5);
    Gems().Add(5);
    RunSeconds(2);
    const auto blocked = dataFolder / "RoadMapModule_1.gd.tmp";
    std::filesystem::create_directories(blocked / "inside");
    RoadMap().ShowPanel();
    Press("RoadPoint[1]/Pay");
    player.Wait(4);
    ASSERT_EQ(Step(), 1);
    EXPECT_EQ(Told(dataFolder, "item_name=\"ROADMAP_1\""), 0);

    std::filesystem::remove_all(blocked);
    Gems().Currency().Context()->Persistence().Save();
    player.Wait(2);
    EXPECT_EQ(Told(dataFolder, "item_name=\"ROADMAP_1\""), 1);
}

TEST_F(ShopScreensTest, AStepSoldBeforeASceneChangeIsGrantedWhenTheStoreAnswersElsewhere) {
    SetRemoteConfig(RoadMapOf(R"({"Type": "IAP_LOW", "Rewards": [{"Type": "GEMS", "Total": 150},
                                                                 {"Type": "WOOD_CHEST", "Total": 2}]},
                                 {"Type": "FREE", "Rewards": [{"Type": "GEMS", "Total": 5}]})"));
    Start();
    const double gems = Gems().CurrencyValue();
    const int cards = CardsOwned();
    RoadMap().ShowPanel();
    Press("RoadPoint[1]/Pay");
    player.Until("\"Buy\"");
    GoTo("SpecialEventScene");
    Press("\"Buy\"");
    player.Wait(3);
    GoTo("GameScene");
    player.Wait(3);
    EXPECT_EQ(Step(), 1);
    EXPECT_DOUBLE_EQ(Gems().Currency().Value(), gems + 150);
    EXPECT_GT(CardsOwned(), cards);
    EXPECT_EQ(Pending(), 0);
}

TEST_F(ShopScreensTest, AStoreStepWithoutAProductShowsTheErrorPopupAndStaysUntaken) {
    SetRemoteConfig(RoadMapOf(R"({"Type": "IAP_MID", "Rewards": [{"Type": "GEMS", "Total": 150}]})"));
    Start();
    InfoOf<RoadMapView>().Read(&RoadMap(), Yaml::Parse("products: [RoadMapLow, null, RoadMapHigh]", "test"),
                               {.node = &RoadMap().GetNode(), .lenient = true});
    ASSERT_EQ(RoadMap().ProductOf(StepType::IAP_MID), nullptr);
    RoadMap().ShowPanel();
    Press("RoadPoint[1]/Pay");
    player.Wait(1);
    EXPECT_TRUE(The<InAppPurchaseResponseView>().IsVisible());
    EXPECT_EQ(Step(), 0);
}

// The deal's reward is known only to its panel, which forgets it when the purchase fails: a deal charged after its
// failure would never be given.
TEST_F(ShopScreensTest, ADealThatTheStoreCannotWriteDownShowsTheErrorPopupAndIsNeitherGivenNorCharged) {
    const std::filesystem::path blocked = dataFolder / "services/store.state.json.tmp";
    const double gems = EarlierRun([&] {
        Start();
        const double gems = Gems().CurrencyValue();
        std::filesystem::create_directories(blocked / "in");
        Shop().Menu().ShowStoreView(EShopGroup::Deal, Get<DealsModule>().Controller().CurrentDeal());
        Press("StarterDealDealPanel/Card/Buy");
        Press("\"Buy\"");
        player.Until("\"could not write your order down\"");
        player.Expect("\"Progress cannot be saved\"");
        player.Wait(3);
        ExpectGems(gems);
        EXPECT_FALSE(GameStateManager::NoAds());
        return gems;
    });
    std::filesystem::remove_all(blocked);
    Start();
    player.Wait(15);
    player.Absent("\"Open it\"");
    ExpectGems(gems);
    EXPECT_FALSE(GameStateManager::NoAds());
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(Get<DealsModule>().Controller().CurrentDeal(), &Get<Deal>("StarterDeal"));
    EXPECT_FALSE(HasFile("services/store.log") && ReadFile("services/store.log").find("charged") != std::string::npos);
}

// A deal's record of what it pays is saved before the store is asked; while that save can never land, the order would
// be paid with nothing to deliver, so the store is not asked at all.
TEST_F(ShopScreensTest, ADealWhoseRecordCanNeverLandIsNotSoldAndNothingIsCharged) {
    const std::filesystem::path blocked = dataFolder / "InAppPurchasesModule_1.gd.tmp";
    const double gems = EarlierRun([&] {
        Start();
        const double gems = Gems().CurrencyValue();
        std::filesystem::create_directories(blocked / "in");
        Shop().Menu().ShowStoreView(EShopGroup::Deal, Get<DealsModule>().Controller().CurrentDeal());
        Press("StarterDealDealPanel/Card/Buy");
        player.Until("\"could not write your order down\"");
        player.Expect("\"Progress cannot be saved\"");
        player.Wait(3);
        ExpectGems(gems);
        return gems;
    });
    std::filesystem::remove_all(blocked);
    Start();
    player.Wait(15);
    ExpectGems(gems);
    EXPECT_FALSE(GameStateManager::NoAds());
    EXPECT_EQ(Pending(), 0);
    EXPECT_FALSE(HasFile("services/store.log") && ReadFile("services/store.log").find("charged") != std::string::npos);
}

// A time jump bought in the shop's own panel waits while one of its saves can never land, with nothing spent, and is
// sold once it can. Its gems and its takings land together; without the check, the jump went ahead.
TEST_F(ShopScreensTest, ATimeJumpInTheShopWaitsWhileOneOfItsSavesCanNeverLandAndThenSells) {
    Start();
    TimeJump& jump = *Get<ShopModule>().Settings().TimeJumps().front();
    const double price = jump.Price().Ammount();
    const double gems = Gems().Currency().Value() + price;
    Gems().Currency().Add(price);
    Gems().Add(price);
    CurrencyController& coins = *Get<ShopModule>().GetGeneratorsModule().CollectCurrency();
    const double coinsBefore = coins.Value();
    Shop().Menu().ShowStoreView(EShopGroup::TimeJumps, nullptr);
    const auto blocked = dataFolder / "GeneratorsModule_1.gd.tmp";
    std::filesystem::create_directories(blocked / "inside");
    Press("TimeJumpPanel[1]/Buy");
    Press("ConfirmPurchaseScreen/Panel/Confirm");
    player.Wait(2);
    ExpectGems(gems);
    EXPECT_EQ(coins.Value(), coinsBefore);

    std::filesystem::remove_all(blocked);
    Press("ConfirmPurchaseScreen/Panel/Confirm");
    player.Wait(3);
    ExpectGems(gems - price);
    EXPECT_GT(coins.Value(), coinsBefore);
}

// The record has landed only once its folder is synced, since a power cut may still undo its rename: while the disk
// does not sync the data folder, the store is not asked either. Before, the failed sync was logged and the order
// charged, and a power cut then took the record away, so that the order stayed charged and was never delivered.
TEST_F(ShopScreensTest, ADealWhoseRecordsFolderTheDiskDoesNotSyncIsNotSoldAndNothingIsCharged) {
    const double gems = EarlierRun([&] {
        Start();
        const double gems = Gems().CurrencyValue();
        Files::SetDurable(true);
        Files::FailWritesOf(dataFolder, EIO);
        Shop().Menu().ShowStoreView(EShopGroup::Deal, Get<DealsModule>().Controller().CurrentDeal());
        Press("StarterDealDealPanel/Card/Buy");
        player.Until("\"could not write your order down\"");
        player.Expect("\"Progress cannot be saved\"");
        player.Wait(3);
        ExpectGems(gems);
        Files::ClearFaults();
        Files::SetDurable(false);
        return gems;
    });
    Start();
    player.Wait(15);
    ExpectGems(gems);
    EXPECT_FALSE(GameStateManager::NoAds());
    EXPECT_EQ(Pending(), 0);
    EXPECT_FALSE(HasFile("services/store.log") && ReadFile("services/store.log").find("charged") != std::string::npos);
}

TEST_F(ShopScreensTest, APurchaseDeliveredForALaterStepWaitsForItAndIsGrantedOnce) {
    SetRemoteConfig(RoadMapOf(R"({"Type": "FREE", "Rewards": [{"Type": "GEMS", "Total": 5}]},
                                 {"Type": "IAP_LOW", "Rewards": [{"Type": "GEMS", "Total": 150}]},
                                 {"Type": "FREE", "Rewards": [{"Type": "GEMS", "Total": 7}]})"));
    Start();
    const double gems = Gems().CurrencyValue();
    Get<InAppPurchaseProduct>("RoadMapLow").Purchase([](const InAppPurchaseResult&) {});
    Press("\"Pay later\"");
    player.Wait(15);
    EXPECT_EQ(Pending(), 1);
    EXPECT_FALSE(RoadMap().IsVisible());
    ViewManager::HideAll();
    player.Wait(5);
    EXPECT_FALSE(RoadMap().IsVisible());

    RoadMap().ShowPanel();
    Press("RoadPoint[1]/Pay");
    player.Until("\"Open it\"", 30);
    player.Tap("\"Open it\"");
    player.Wait(6);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(Pending(), 0);
    ExpectGems(gems + 155);
}

}
}

namespace com::Ostavel::Mirefold {
namespace {

/// Where the player spends gems.
enum class Spending { ShopTimeJump, PromotedTimeJump, RoadMapStep };

void PrintTo(Spending spending, std::ostream* out) {
    *out << NameOf(spending);
}

class SpendingTest : public ShopScreensTest, public testing::WithParamInterface<Spending> {
protected:
    /// The analytics events of spends, this run's.
    int Spends() const {
        const std::optional<Bytes> log = Files::ReadIfPresent(dataFolder / "services/analytics.log");
        int count = 0;
        for (std::size_t at = 0; log && (at = log->find("spend_virtual_currency", at)) != Bytes::npos; ++at)
            ++count;
        return count;
    }
};

// A spend of gems is told once the change that saves it has landed, wherever it is spent; here the disk refuses the
// economy's save as the player pays, as a kill before it lands would leave it. Before, a road map's step told of its
// spend before its gems were saved, and a time jump bought on the promotion screen told of none.
TEST_P(SpendingTest, ASpendIsToldOnceItHasLanded) {
    const Spending spending = GetParam();
    if (spending == Spending::RoadMapStep)
        SetRemoteConfig(RoadMapOf(R"({"Type": "GEMS", "Amount": 5, "Rewards": [{"Type": "TIME_JUMP", "Total": 60}]})"));
    Start();
    TimeJump& jump = *Get<ShopModule>().Settings().TimeJumps().front();
    Gems().Currency().Add(1000);
    Gems().Add(1000);
    RunSeconds(2);
    const double gems = Gems().Currency().Value();
    const int before = Spends();
    const auto refuse = [&] { Files::FailWritesOf(dataFolder / "Economy_2.gd", EIO); };
    if (spending == Spending::ShopTimeJump) {
        Shop().Menu().ShowStoreView(EShopGroup::TimeJumps, nullptr);
        Press("TimeJumpPanel[1]/Buy");
        player.Until("ConfirmPurchaseScreen/Panel/Confirm", 30);
        refuse();
        player.Tap("ConfirmPurchaseScreen/Panel/Confirm");
    } else if (spending == Spending::PromotedTimeJump) {
        The<PromoteTimeJumpView>().Show(jump, 3);
        player.Until("PromoteTimeJumpScreen/Action", 30);
        refuse();
        player.Tap("PromoteTimeJumpScreen/Action");
    } else {
        RoadMap().ShowPanel();
        player.Until("RoadPoint[1]/Pay", 30);
        refuse();
        player.Tap("RoadPoint[1]/Pay");
    }
    player.Wait(3);
    ASSERT_LT(Gems().Currency().Value(), gems) << "nothing was spent";
    EXPECT_EQ(Spends(), before) << "told before it landed";

    Files::ClearFaults();
    Gems().Currency().Context()->Persistence().Save();
    player.Wait(3);
    EXPECT_EQ(Spends(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(, SpendingTest,
                         testing::Values(Spending::ShopTimeJump, Spending::PromotedTimeJump, Spending::RoadMapStep),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}
}
