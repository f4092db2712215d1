#include "drive/Player.h"
#include "engine/content/Content.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/flying_elements/DynamicInteractiveElement.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/production/generators/OfflineGeneratorsController.h"
#include "framework/services/piggy_bank/PiggyBankModule.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/scene/tower/LevelsUpgrade.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/market/expansions/ExpandGeneratorsScreen.h"
#include "game/screens/market/get_all/GetAllSummary.h"
#include "game/screens/market/information/GlobalInfoScreen.h"
#include "game/screens/market/information/IncomeSources.h"
#include "game/screens/market/objectives/ObjectivePanel.h"
#include "game/screens/market/objectives/ObjectivesScreen.h"
#include "game/screens/market/recipes/ImprovePanel.h"
#include "game/screens/market/recipes/ImprovesAllConfirmScreen.h"
#include "game/screens/market/recipes/ImprovesScreen.h"
#include "game/screens/market/recipes/ImprovesView.h"
#include "game/screens/market/video_rewards/DynamicInteractiveElementRewardScreen.h"
#include "game/screens/market/video_rewards/DynamicInteractiveElementsView.h"
#include "game/screens/market/video_rewards/OfflineRewardScreen.h"
#include "game/screens/promotions/PromoteTemporaryBoostScreen.h"
#include "game/screens/promotions/PromoteTimeJumpScreen.h"
#include "game/screens/promotions/PromotionsView.h"
#include "game/shell/currency/EconomyView.h"
#include "game/shell/menu/MenuView.h"
#include "game/shell/tooltips/Tooltip.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/objectives/ObjectivesModule.h"
#include "game/state/player/GameStateManager.h"
#include "game/tutorials/notices/EconomyNotices.h"
#include "game/tutorials/notices/LinkNotices.h"
#include "game/tutorials/notices/SavingNotice.h"
#include "kit/outlines/GlobalOutline.h"
#include "kit/widgets/SwingingBar.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <numbers>

namespace com::Ostavel::Mirefold {

class MarketScreensTest : public GameTest, public Tracked {
protected:
    void SetUp() override { BootWholeGame(); }

    template <class T>
    static T& The() {
        return *Scenes::Find<T>();
    }
    static CurrencyView& Coins() { return The<EconomyView>().SoftCurrencyView(); }
    static CurrencyView& Gems() { return The<EconomyView>().HardCurrencyView(); }
    static Generator& Shop(int index) {
        return *The<GeneratorsView>().GetGeneratorsModule().Controller().Generators()[index];
    }
    static GeneratorExpansionsController& Track(int index) {
        return *The<GeneratorsView>().ExpandGeneratorsModule().Controllers()[index];
    }

    void Grow(int shop, std::uint32_t level, int expansions = 0) {
        Shop(shop).SetLevel(level);
        Track(shop).Open();
        for (int built = 0; built < expansions; ++built)
            Track(shop).Expand();
        RunSeconds(2);
    }
    void AddCoins(double amount) {
        Coins().Currency().Add(amount);
        Coins().Add(amount);
        RunSeconds(0.1);
    }
    void Press(std::string_view target) {
        player.Until(target, 20);
        player.Tap(target);
    }
    /// Once the bursts have landed, the counter shows all that the player has.
    void ExpectSettled(CurrencyView& counter, double amount) {
        RunSeconds(4);
        EXPECT_DOUBLE_EQ(counter.Currency().Value(), amount);
        EXPECT_DOUBLE_EQ(counter.CurrencyValue(), amount);
    }

    /// Sends a moth flying that is sure to offer a video, and taps it.
    void CatchGems() {
        auto& prize = *Resources::Find<DynamicInteractiveElementModel>("FlyingGem");
        DynamicInteractiveElementModelConfig config(prize);
        config.adMultiplierChance = 1;
        prize.Setup(config);
        prize.InvokePrefab(The<DynamicInteractiveElementsView>());
        RunSeconds(4);
        // It may cross behind the entrance's tap area.
        RunUntil([&] { return player.CanTap("Moth"); }, 20);
        player.Tap("Moth");
    }
    /// How often the analytics log tells of an earn from `source`.
    int Earned(std::string_view source) const {
        const std::optional<Bytes> log = Files::ReadIfPresent(dataFolder / "services/analytics.log");
        const std::string what = fmt::format("source_id=\"{}\"", source);
        int count = 0;
        for (std::size_t at = 0; log && (at = log->find(what, at)) != Bytes::npos; ++at)
            ++count;
        return count;
    }

    Drive::Player player{clock};
};

TEST_F(MarketScreensTest, AFailedVideoAddsNothingAndWithoutASecondOneTheFirstClosesThePopup) {
    GeneratorsModule& generators = The<GeneratorsView>().GetGeneratorsModule();
    Data once = Content::Find(Definition::Kind::Asset, "GeneratorsSettings")->Composed().At("GeneratorsSettings");
    once.Set("offlineRewardCanWatchVideoTwice", Data::Bool(false));
    InfoOf<GeneratorsSettings>().Read(&generators.Settings(), once, {});
    Grow(0, 10, 1);
    double base = 0;
    generators.Offline().OnOfflineRewardEarn.Subscribe(this, [&](float, double reward) { base = reward; });
    player.Away(4 * 3600);
    player.Until("Panel/Close", 20);
    const double start = Coins().Currency().Value();
    // Whatever the shop makes meanwhile is far less than the prize.
    const double slack = 60 * Shop(0).PowerPerSecond();
    ASSERT_GT(base, 10 * slack);

    ServiceFaults::Set("ads", "rewarded-show-fails");
    Press("Video");
    player.Until("Panel/Close", 20);
    EXPECT_TRUE(The<OfflineRewardView>().IsVisible());
    EXPECT_NEAR(Coins().Currency().Value(), start, slack);

    ServiceFaults::Set("ads", "ok");
    Press("Video");
    RunUntil([&] { return !The<OfflineRewardView>().HasScreen(); }, 60);
    RunSeconds(4);
    const float multiplier = generators.Offline().OfflineRewardVideoMultiplier();
    EXPECT_NEAR(Coins().Currency().Value(), start + base * (multiplier - 1), slack);
    EXPECT_NEAR(Coins().CurrencyValue(), Coins().Currency().Value(), slack);
}

TEST_F(MarketScreensTest, AFailedVideoOnACaughtPrizeLeavesItAsItWas) {
    CatchGems();
    player.Until("Panel/Close");
    ServiceFaults::Set("ads", "rewarded-show-fails");
    Press("Video");
    player.Until("Panel/Close", 20);
    player.Expect("Prize/Amount", "2");
    player.Absent("Claim");
    player.Tap("Panel/Close");
    ExpectSettled(Gems(), 2);
}

TEST_F(MarketScreensTest, PromotionsBecomeOffersInTheirTimeAndAnOfferMayPickAShorterJump) {
    Grow(0, 10, 1);
    Grow(1, 10, 1);
    Grow(2, 10, 1);
    auto& promotions = The<PromotionsView>();
    const double hour = The<GeneratorsView>().GetGeneratorsModule().Controller().GetTimeJumpPower(3600);
    const auto promote = [&](double seconds) {
        RunSeconds(seconds);
        promotions.NotEnoughSoftCurrency(1.5 * hour);
        RunSeconds(1);
    };
    const auto close = [&] {
        player.Back();
        RunSeconds(1);
        ASSERT_TRUE(ViewManager::CurrentScreens().empty());
    };

    // An offer's amount swells from its resting size to a fifth larger in half a second, and settles again, easing in
    // and out.
    const auto expectPulse = [&]<class Screen>(std::type_identity<Screen>, std::string_view amount) {
        const Node& text = *The<Screen>().GetNode().Find(amount);
        for (int tenth = 0; tenth <= 12; ++tenth) {
            SCOPED_TRACE(tenth);
            EXPECT_NEAR(text.Scale().x, 1.1 - 0.1 * std::cos(tenth * std::numbers::pi / 5), 0.005);
            EXPECT_FLOAT_EQ(text.Scale().y, text.Scale().x);
            RunSeconds(0.1);
        }
    };

    promote(31);
    player.Expect("Texts/Reward");
    player.Absent("Texts/Offer");
    close();
    // The offer is due 300 s after the first promotion, a time kept as a float, to within 128 s.
    RunSeconds(430);
    promotions.NotEnoughSoftCurrency(1.5 * hour);
    expectPulse(std::type_identity<PromoteTemporaryBoostScreen>(), "Panel/Well/Texts/Offer");
    player.Expect("Texts/Offer");
    close();

    // Without a network only time jumps are promoted. The first is plain: a shortage of an hour and a half takes the
    // eight hours; once its offer is due, twice an hour's worth covers it.
    ServiceFaults::Set("network", "offline");
    promote(181);
    player.Expect("Action/Face/Price", "150");
    player.Absent("Well/Offer");
    close();
    promote(181);
    player.Absent("Well/Offer");
    close();
    RunSeconds(900);
    promotions.NotEnoughSoftCurrency(1.5 * hour);
    expectPulse(std::type_identity<PromoteTimeJumpScreen>(), "Panel/Well/Offer");
    player.Expect("Action/Face/Price", "30");
    player.Expect("Well/Offer");
    // Twice the takings for the price: the badge that deals wear counts what comes on top.
    player.Expect("PromoteTimeJumpScreen/Panel/Value/Label", "+100% value");
    close();
    promote(181);
    player.Absent("Well/Offer");
}

TEST_F(MarketScreensTest, AMachineAsleepWithTheGameOpenIsPaidItsNightOnce) {
    Grow(0, 10, 1);
    GeneratorsModule& generators = The<GeneratorsView>().GetGeneratorsModule();
    std::vector<long> paidFor;
    generators.Offline().OnOfflineRewardEarn.Subscribe(
        this, [&](float away, double) { paidFor.push_back(std::lround(away)); });
    // Asleep, the machine runs no frame and tells of no pause, but its clocks go on.
    clock.Advance(5 * 3600);
    RunSeconds(1);
    EXPECT_THAT(paidFor, testing::ElementsAre(5 * 3600));
    player.Until("Panel/Close", 20);
    player.Expect("Ribbon/Title", "Welcome back!");
    player.Expect("Time/Label", "5h 0m");
    player.Back();
    RunSeconds(2);

    // Neither a pause now nor the next start counts the night again.
    player.Away(60);
    RunSeconds(1);
    EXPECT_THAT(paidFor, testing::ElementsAre(5 * 3600, 60));
    EXPECT_LT(generators.Persistence().TimeSinceLastSave(), 10);
}

TEST_F(MarketScreensTest, TheTimeAwayCountsUpToEverySecondOfIt) {
    Grow(0, 10, 1);
    // Each is a share of the longest time away that does not multiply back to itself in a float.
    const std::pair<int, std::string_view> absences[] = {{61, "1m 1s"}, {122, "2m 2s"}, {602, "10m 2s"}};
    for (const auto& [away, shown] : absences) {
        SCOPED_TRACE(away);
        player.Away(away);
        player.Until("Panel/Close", 20);
        player.Expect("Time/Label", shown);
        player.Back();
        RunSeconds(2);
    }
}

TEST_F(MarketScreensTest, TheOfflinePopupWaitsForOpenScreensAndAShortAbsenceNeedsNone) {
    Grow(0, 10, 1);
    auto& offline = The<OfflineRewardView>();
    const double before = Coins().CurrencyValue();
    player.Away(50);
    RunSeconds(0.1);
    EXPECT_FALSE(offline.HasScreen());
    // Time away pays a tenth of what the shop makes while watched.
    EXPECT_GT(Coins().CurrencyValue(), before + 0.1 * 45 * Shop(0).PowerPerSecond());

    The<GlobalInfoView>().Show();
    player.Away(600);
    RunSeconds(2);
    EXPECT_TRUE(offline.WillBeShow());
    player.Back();
    RunSeconds(1);
    EXPECT_TRUE(offline.IsVisible());
    EXPECT_FALSE(offline.WillBeShow());
}

TEST_F(MarketScreensTest, PrizesFlyPastByThemselvesOnceTheyAreUnlockedAndAreDrawnRound) {
    const GlobalOutlineManager& outlines = The<GlobalOutlineManager>();
    EXPECT_TRUE(outlines.Bounds().IsEmpty());
    Grow(1, 10, 1);
    RunUntil([] { return Scenes::Find<DynamicInteractiveElement>() != nullptr; });
    RunSeconds(3);
    EXPECT_TRUE(player.CanTap(The<DynamicInteractiveElement>().Key()));
    EXPECT_FALSE(outlines.Bounds().IsEmpty());
}

TEST_F(MarketScreensTest, ACaughtPrizeIsMultipliedByTheBarAndCannotBeClosedDuringItsVideo) {
    CatchGems();
    player.Until("Panel/Close");
    Press("Video");
    // The bar stops where it was pressed, under the advert.
    const float offered = The<SwingingBar>().CurrentValue();
    auto& popup = The<DynamicInteractiveElementRewardView>();
    popup.Screen().Back();
    EXPECT_TRUE(popup.IsVisible());

    player.Until("Claim", 20);
    player.Expect("Multiplier/Label", fmt::format("x{}", offered));
    player.Tap("Claim");
    ExpectSettled(Gems(), 2 * offered);
}

// The analytics tell what landed: a caught prize, and a video's extra on it, are told once they are on the disk.
// Before, the prize was told as it was touched, a second before it was taken, and the extra before it was saved at all.
TEST_F(MarketScreensTest, ACaughtPrizeIsToldOnceItHasLanded) {
    Files::FailWritesOf(dataFolder / "Economy_2.gd", EIO);
    CatchGems();
    player.Until("Panel/Close");
    player.Tap("Panel/Close");
    RunSeconds(2);
    EXPECT_EQ(Earned("DIE"), 0);

    Files::ClearFaults();
    Gems().Currency().Context()->Persistence().Save();
    RunSeconds(2);
    EXPECT_EQ(Earned("DIE"), 1);
}

TEST_F(MarketScreensTest, AVideosExtraOnACaughtPrizeIsToldOnceItHasLanded) {
    CatchGems();
    player.Until("Panel/Close");
    Files::FailWritesOf(dataFolder / "Economy_2.gd", EIO);
    Press("Video");
    player.Until("Claim", 20);
    player.Tap("Claim");
    RunSeconds(4);
    EXPECT_EQ(Earned("DIE_VIDEOREWARD"), 0);

    Files::ClearFaults();
    Gems().Currency().Context()->Persistence().Save();
    RunSeconds(2);
    EXPECT_EQ(Earned("DIE_VIDEOREWARD"), 1);
}

/// The market's runs, each started by the test.
class KilledCaughtPrizeTest : public MarketScreensTest {
protected:
    void SetUp() override {}
};

// A caught prize's video, its count among the videos watched, and the extra that it pays are one change. Before, the
// extra was paid only once the popup had closed, and saved with whatever saved next, so that a kill in between kept the
// video counted without its extra.
TEST_F(KilledCaughtPrizeTest, AKillAfterItsVideoKeepsTheVideoWithItsExtra) {
    struct Counted {
        double gems;
        int videos;
        float offered;
    };
    const Counted before = EarlierRun([&] {
        BootWholeGame();
        const Counted counted{Gems().Currency().Value(), GameStateManager::TotalRewardedAdsCompleted(), 0};
        CatchGems();
        player.Until("Panel/Close");
        Press("Video");
        const float offered = The<SwingingBar>().CurrentValue();
        RunUntil([&] { return GameStateManager::TotalRewardedAdsCompleted() > counted.videos; }, 60);
        Kill();
        return Counted{counted.gems, counted.videos, offered};
    });
    BootWholeGame();
    RunSeconds(1);
    EXPECT_EQ(GameStateManager::TotalRewardedAdsCompleted(), before.videos + 1);
    EXPECT_DOUBLE_EQ(Gems().Currency().Value(), before.gems + 2 * before.offered);
}

// A prize is taken with its count as one change: a save made elsewhere while it explodes carries neither. Before, the
// count waited to be saved from the touch on and the prize was taken once it had exploded, so that a kill in between
// kept the count of a prize it lost, which a later catch then counted again.
TEST_F(KilledCaughtPrizeTest, APrizeLandsWithItsCount) {
    const double gems = EarlierRun([&] {
        BootWholeGame();
        RunSeconds(2);
        const double before = Gems().Currency().Value();
        CatchGems();
        RunFrames();
        { SaveTransaction elsewhere; }
        FileWriter::Flush();
        Kill();
        return before;
    });
    BootWholeGame();
    EXPECT_EQ(GameStateManager::TotalDynamicInteractiveElementsTouched(), 0);
    EXPECT_DOUBLE_EQ(Gems().Currency().Value(), gems);
}

TEST_F(MarketScreensTest, ASecondOfferIsAnsweredAtOnceAndTheFirstWhenItsPopupCloses) {
    CatchGems();
    player.Until("Panel/Close");
    float answer = 0;
    DynamicInteractiveElement::OnCanShowAdReward.Raise(The<DynamicInteractiveElement>(),
                                                       [&](float multiplier) { answer = multiplier; });
    EXPECT_EQ(answer, 1);
    player.Tap("Panel/Close");
    ExpectSettled(Gems(), 2);
}

TEST_F(MarketScreensTest, RecipesAreMarkedAsNewUntilTheListHasBeenClosedOnThem) {
    auto& view = The<ImprovesView>();
    const Improvements window = view.ImproveGeneratorsModule().Controller().CurrentImprovements();
    AddCoins(1);
    EXPECT_FALSE(view.CanPurchase());
    EXPECT_EQ(view.LastAffordableImproveGlobalIndex(), -1);
    EXPECT_EQ(view.PurchaseAllImprovesCost(), window[0]->PurchaseCost());

    // The second is affordable by itself, but not together with the first.
    AddCoins(window[1]->PurchaseCost());
    EXPECT_EQ(view.LastAffordableImproveGlobalIndex(), 1);
    EXPECT_EQ(view.PurchaseAllImprovesCost(), window[0]->PurchaseCost());

    view.OnShow.SubscribeOnce(&view,
                              [&] { EXPECT_EQ(&view.Screen().GetImprovePanelAt(0).GetImprovement(), &*window[0]); });
    Press("Bar/Improves");
    player.Until("ImprovePanel[2]/Buy/New");
    player.Back();
    RunSeconds(1);
    Press("Bar/Improves");
    player.Until("ImprovePanel[2]/Buy");
    player.Absent("Buy/New");
}

TEST_F(MarketScreensTest, ConfirmingTwiceBuysOneBatchOfRecipes) {
    AddCoins(1e30);
    const auto& recipes = The<ImprovesView>().ImproveGeneratorsModule().Controller();
    Press("Bar/Improves");
    Press("BuyAll");
    Press("Panel/Confirm");
    The<ImprovesAllConfirmScreen>().Confirm();
    RunSeconds(10);
    EXPECT_EQ(recipes.GetTotalImprovesPurchased(), std::ssize(recipes.CurrentImprovements()));

    EXPECT_GE(The<ImprovesView>().PurchaseAllImprovesCost(), recipes.CurrentImprovements().front()->PurchaseCost());

    const ImprovesScreen& list = The<ImprovesView>().Screen();
    for (int row = 0; row < std::ssize(recipes.CurrentImprovements()); ++row) {
        EXPECT_EQ(&list.GetImprovePanelAt(row).GetImprovement(), recipes.CurrentImprovements()[row].get());
        EXPECT_EQ(list.GetImprovePanelAt(row).GetNode().AnchoredPosition().y, list.GetImprovePanelAnchorPosY(row));
    }
}

// The banner of a disk that refuses the saves stays until a save lands, over every page; the button that learns every
// recipe at once stays clear of it.
TEST_F(MarketScreensTest, TheBannerOfARefusedSaveLeavesTheButtonToLearnAllClear) {
    AddCoins(1e30);
    Press("Bar/Improves");
    player.Until("BuyAll");
    Files::FailOperation(FileOperation::Write, 1, ENOSPC);
    Get<EconomyModule>().Persistence().Save();
    player.Until("\"Disk full\"");
    RunSeconds(2);
    const Node& banner = *Scenes::Find<SavingNoticePanel>()->GetNode().Find("Saving");
    ASSERT_TRUE(banner.IsActiveInHierarchy());
    EXPECT_FALSE(banner.WorldRect().Overlaps(The<ImprovesView>().Screen().GetNode().Find("BuyAll")->WorldRect()));
    player.Tap("BuyAll");
    player.Until("Panel/Confirm");
}

TEST_F(MarketScreensTest, TheFiltersTakeABoostOutAndPutItBackWheneverItBegan) {
    Grow(0, 10);
    Grow(1, 200);
    The<GlobalInfoView>().Show();
    player.Until("Filters/Boost");
    const std::string plain = player.TextOf("Figures/PerSecond");
    The<IncomeSources>().GetTemporaryBoostModule().Controller().AddActiveBoost(600);
    const std::string boosted = player.TextOf("Figures/PerSecond");
    EXPECT_NE(boosted, plain);
    player.Tap("Filters/Boost");
    EXPECT_EQ(player.TextOf("Figures/PerSecond"), plain);
    player.Tap("Filters/Boost");
    EXPECT_EQ(player.TextOf("Figures/PerSecond"), boosted);

    player.Tap("Figures/Best");
    player.Until("\"Apothecary\"");
    player.Back();
    Press("Figures/Weakest");
    player.Until("\"Bakery\"");
}

TEST_F(MarketScreensTest, OwnedCardsAreListedApartFromThoseStillToFind) {
    Grow(0, 1900);
    for (const auto& card : The<IncomeSources>().GetCardsModule().Controller().Cards() | std::views::take(4))
        card->SetQuantity(1);
    The<GeneratorInfoView>().Show(Shop(0));
    player.Until("Active/Crumb");
    RunSeconds(1);
    player.Absent("Cards/Locked");
    player.Tap("Active/Crumb");
    EXPECT_EQ(ViewManager::CurrentScreens().size(), 2);
}

TEST_F(MarketScreensTest, TheCardTooltipNamesTheCardMostWorthUpgrading) {
    const auto& cards = The<IncomeSources>().GetCardsModule().Controller().Cards();
    const auto card = [&](std::string_view key) -> Card& {
        return **std::ranges::find(cards, key, [](const auto& each) { return each->Model().Key(); });
    };
    Gems().Currency().Add(1e6);
    RunSeconds(4);
    struct Pair {
        const char* first;
        const char* second;
        const char* shown;
    };
    const Pair pairs[] = {
        {"MayorBullrush", "MotherDough", "MotherDough"},  // what comes while away before all
        {"PostiePuddle", "ForemanDelve", "ForemanDelve"}, // for all shops before for some
        {"Crumb", "CopperKettle", "CopperKettle"},        // the larger takings
        {"Crumb", "DoctorSedge", "DoctorSedge"},          // equal, so the higher level
    };
    for (const auto& [first, second, shown] : pairs) {
        SCOPED_TRACE(shown);
        for (const auto& each : cards)
            each->SetQuantity(0);
        card(first).SetQuantity(100);
        card(second).SetQuantity(100);
        if (std::string_view(second) == "DoctorSedge") {
            ASSERT_TRUE(card(second).Upgrade());
        }
        RunSeconds(1);
        Gems().Currency().Add(1);
        player.Until("Bubble/Action");
        EXPECT_THAT(player.TextOf("Bubble/Action"), testing::HasSubstr(card(shown).Model().Name()));
        RunSeconds(3);
    }
}

// Gems that make a card worth upgrading are told of at once, whatever screen is open, unless it is the wheel.
TEST_F(MarketScreensTest, TheCardTooltipComesWithTheGemsOverAnOpenScreen) {
    Card& card = *The<IncomeSources>().GetCardsModule().Controller().Cards().front();
    Gems().Currency().Add(1e6);
    RunSeconds(4);
    card.SetQuantity(100);
    The<ObjectivesView>().Show();
    RunSeconds(1);
    player.Absent("Bubble/Action");
    Gems().Currency().Add(1);
    RunSeconds(0.2);
    Tooltip* tip = Scenes::Find<Tooltip>();
    ASSERT_TRUE(tip && tip->IsActiveInHierarchy());
    EXPECT_THAT(tip->GetNode().Find("Bubble/Action")->Get<Text>()->GetText(), testing::HasSubstr(card.Model().Name()));
    EXPECT_TRUE(The<ObjectivesView>().IsVisible());
}

TEST_F(MarketScreensTest, AShopsTooltipDrawsUnderTheMenuAndTheCardsOverIt) {
    // The menu holds the bar and the pages that open over the tower, such as the recipe book.
    const auto isUnderTheMenu = [&] {
        const Renderer* tooltip = The<Tooltip>().GetNode().Get<Canvas>();
        const Renderer* menu = The<MenuView>().GetNode().Get<Canvas>();
        const auto order = Renderer::InDrawingOrder();
        return std::ranges::find(order, tooltip) < std::ranges::find(order, menu);
    };
    RunSeconds(4);
    AddCoins(1000);
    player.Tap("Bakery/ClosedGeneratorPanel/Canvas/Purchase");
    player.Until("Bakery/OpenedGeneratorPanel/Canvas/Upgrade");
    player.Tap("Bakery/OpenedGeneratorPanel/Canvas/Upgrade");
    player.Until("Bubble/Action");
    EXPECT_EQ(player.TextOf("Bubble/Action"), "Levels to go: 8");
    EXPECT_TRUE(isUnderTheMenu());
    player.Tap("Bar/Improves");
    player.Until("ImprovesScreen/BuyAll");
    EXPECT_TRUE(isUnderTheMenu());
    RunSeconds(3);
    player.Absent("Bubble/Action");
    player.Tap("Bar/Close");
    RunSeconds(1);

    auto& card = *The<IncomeSources>().GetCardsModule().Controller().Cards().front();
    card.SetQuantity(100);
    Gems().Currency().Add(1e6);
    RunSeconds(1);
    player.Until("Bubble/Action");
    EXPECT_THAT(player.TextOf("Bubble/Action"), testing::HasSubstr(card.Model().Name()));
    EXPECT_FALSE(isUnderTheMenu());
}

TEST_F(MarketScreensTest, ExpansionRewardsAreClaimedStepByStepOrAllAtOnce) {
    Grow(0, 60, 2);
    Grow(1, 10, 1);
    double due = 0;
    for (const auto& [shop, step] : {std::pair{0, 1}, {0, 2}, {1, 0}, {1, 1}})
        due += Track(shop).Expansions()[step].CurrencyReward();
    const double first = Track(0).Expansions()[0].CurrencyReward();

    The<ExpandGeneratorsView>().Show(&Track(0));
    Press("Claim/Take");
    ExpectSettled(Gems(), first);
    player.Expect("ExpandGeneratorPanel[2]/Claim/Take");
    player.Absent("Panel/Close");
    player.Absent("Panel/GetAll");

    Press("Steps/Back");
    Press("Panel/GetAll");
    player.Until("Panel/Confirm");
    player.Expect("RewardByType/Count", Format("x{0}", due));
    player.Tap("Panel/Confirm");
    RunSeconds(8);
    ExpectSettled(Gems(), first + due);
    player.Absent("Panel/GetAll");
    player.Expect("Shops/Bakery", "60/100");
}

TEST_F(MarketScreensTest, ThePiggyBankTabCountsBesideTheBannersAndClearOfTheButtons) {
    The<ExpandGeneratorsView>().Show();
    player.Until("Panel/Close");
    Scenes::Find<DailyMissionsNoticePanel>()->Show();
    Get<PiggyBankModule>().Controller().AddCurrency(5);
    RunSeconds(0.5);
    const Node& tab = *Scenes::Find<PiggyBankNoticePanel>()->GetNode().Find("Slot/Tab");
    ASSERT_TRUE(tab.IsActiveInHierarchy());
    const Rect place = tab.WorldRect();
    Node& popup = The<ExpandGeneratorsView>().Screen().GetNode();
    for (const char* part : {"Panel/Ribbon", "Panel/Close", "Panel/GetAll"}) {
        SCOPED_TRACE(part);
        EXPECT_FALSE(place.Overlaps(popup.Find(part)->WorldRect()));
    }
    EXPECT_FALSE(place.Overlaps(Scenes::Find<DailyMissionsNoticePanel>()->GetNode().Find("Mission")->WorldRect()));
    EXPECT_LT(place.min.x, popup.WorldRect().max.x);
    player.Expect("Notices/Piggy/Slot/Tab");

    // Over the tower, its buttons at the top stay in reach while the tab counts.
    player.Tap("Panel/Close");
    RunUntil([&] { return !tab.IsActiveInHierarchy(); });
    Get<PiggyBankModule>().Controller().AddCurrency(5);
    RunSeconds(0.5);
    ASSERT_TRUE(tab.IsActiveInHierarchy());
    EXPECT_FALSE(tab.WorldRect().Overlaps(Scenes::Find<LevelsUpgrade>()->GetNode().WorldRect()));
    player.Tap("Controls/LevelsUpgrade");
}

TEST_F(MarketScreensTest, GetAllPaysEveryReachedObjectiveAndNoRowPaysAfterIt) {
    Grow(0, 250);
    auto& view = The<ObjectivesView>();
    const auto& chain = *view.GetObjectivesModule().Controller().GetGeneratorObjectives().front();
    double due = 0;
    for (int goal = 0; goal <= chain.CurrentObjectiveIndex(); ++goal)
        due += chain.Model().Objectives()[goal].CurrencyReward();

    view.Show();
    Press("ObjectivePanel[1]/Claim");
    player.Until("ObjectivePanel[2]/Claim");
    Press("Panel/GetAll");
    player.Until("Panel/Confirm");
    player.Expect("RewardByType[2]/Count", "x1");
    player.Tap("Panel/Confirm");
    RunUntil([&] { return !chain.CanClaimReward(); });
    EXPECT_TRUE(The<OpenCardsPacksView>().IsVisible());
    for (ObjectivePanel* row : view.GetNode().GetAllInChildren<ObjectivePanel>())
        row->ClaimReward();
    ExpectSettled(Gems(), due);
    EXPECT_EQ(chain.CurrentRewardIndex(), chain.CurrentObjectiveIndex() + 1);
}

// The market's lists and their confirmations share one popup: the dimmer and the panel take a quarter of a second
// each way, and the buttons pop up once the panel is in, and then go with it.
TEST_F(MarketScreensTest, TheMarketsPopupsUnfoldAndFoldAwayInAQuarterOfASecond) {
    Grow(0, 250);
    AddCoins(1e30);
    struct Popup {
        const char* name;
        std::function<Node&()> open;
        std::function<void()> close;
    };
    const Popup popups[] = {
        {"objectives", []() -> Node& { return The<ObjectivesView>().Show().GetNode(); },
         [] { The<ObjectivesScreen>().Hide(); }},
        {"expansions", []() -> Node& { return The<ExpandGeneratorsView>().Show().GetNode(); },
         [] { The<ExpandGeneratorsScreen>().Hide(); }},
        {"get all",
         [this]() -> Node& {
             The<ObjectivesView>().Show();
             RunSeconds(1);
             The<ObjectivesScreen>().ShowGetAll();
             return The<GetAllSummary>().GetNode();
         },
         [] { The<GetAllSummary>().Hide(); }},
        {"improve all",
         [this]() -> Node& {
             Press("Bar/Improves");
             player.Until("ImprovesScreen/BuyAll");
             The<ImprovesScreen>().ImproveAllPanel();
             return The<ImprovesAllConfirmScreen>().GetNode();
         },
         [] { The<ImprovesAllConfirmScreen>().Hide(); }},
    };
    for (const auto& [name, open, close] : popups) {
        SCOPED_TRACE(name);
        const Handle<Node> popup = &open();
        Node& panel = *popup->Find("Panel");
        Node& button = *panel.Find("Close");
        const Graphic& overlay = *popup->Find("Overlay")->Get<Graphic>();
        // Halfway, the dimmer has gone three quarters of its way, easing out, and the panel has unfolded past its
        // height, backing out: 1.088 of it.
        RunSeconds(0.125);
        EXPECT_NEAR(overlay.Alpha(), 0.6f, 0.03f);
        EXPECT_NEAR(panel.Scale().y, 1.088f, 0.02f);
        EXPECT_FLOAT_EQ(panel.Scale().x, 1);
        RunSeconds(0.135);
        EXPECT_FLOAT_EQ(overlay.Alpha(), 0.8f);
        EXPECT_FLOAT_EQ(panel.Scale().y, 1);
        EXPECT_LT(button.Scale().x, 0.5f);
        RunSeconds(0.2);
        EXPECT_FLOAT_EQ(button.Scale().x, 1);

        // The panel and the dimmer go together, easing out: two fifths of the way, they are 64 % gone.
        close();
        RunSeconds(0.1);
        EXPECT_FLOAT_EQ(button.Scale().x, 1);
        EXPECT_NEAR(panel.Scale().y, 0.36f, 0.04f);
        EXPECT_FLOAT_EQ(panel.Scale().x, panel.Scale().y);
        EXPECT_NEAR(overlay.Alpha(), 0.8f * 0.36f, 0.03f);
        RunSeconds(0.16);
        EXPECT_TRUE(!popup || !popup->IsActiveSelf());
        ViewManager::HideAll();
        RunSeconds(1);
    }
}

}
