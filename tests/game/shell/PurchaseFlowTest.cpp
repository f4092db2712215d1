#include "ShellTest.h"
#include "framework/core/rules/rewards/MultipleRewards.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/services/deals/DealsModule.h"
#include "framework/services/piggy_bank/PiggyBankModule.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "game/screens/promotions/PromoteTimeJumpScreen.h"
#include "game/screens/purchases/NoHardCurrencyScreen.h"
#include "game/screens/purchases/PurchaseButton.h"
#include "game/screens/purchases/RewardScreen.h"
#include "game/screens/shop/ShopView.h"
#include "game/shell/menu/MenuView.h"
#include "game/state/shop/ShopModule.h"
#include "platform/services/store/LocalStoreService.h"
#include "support/Rules.h"

namespace com::Ostavel::Mirefold {

using testing::ElementsAre;

class PurchaseFlowTest : public ShellTest {
protected:
    void Buy(const std::string& product) {
        The<InAppPurchaseView>().Purchase(
            Get<InAppPurchaseProduct>(product).MainProductData(),
            [this, product](bool success) { ends.push_back(fmt::format("{} {}", product, success)); }, {});
    }
    /// Leaves the popup about the pending payment open.
    void PayLater(const std::string& product) {
        Buy(product);
        TapWhenReady("\"Pay later\"");
        player.Until("\"payment is pending\"");
    }
    void GoTo(std::string_view scene) {
        ScenesManager::ChangeScene(&Get<Scene>(scene));
        RunFrames();
        RunUntilActive();
    }
    static size_t Pending() { return Get<InAppPurchasesModule>().Controller().PendingPurchases().size(); }

    /// Taps through the reward screen, and gives each page's caption.
    std::vector<std::string> ReadRewards() {
        std::vector<std::string> captions;
        player.Until("Caption/Text");
        while (The<RewardView>().IsVisible()) {
            captions.push_back(player.TextOf("Caption/Text"));
            player.Tap("540,1500");
            player.Wait(1);
        }
        return captions;
    }

    std::vector<std::string> ends;
};

TEST_F(PurchaseFlowTest, ASecondPurchaseIsRefusedAndTheFirstGoesOn) {
    Buy("GemPack1");
    Buy("GemPack2");
    EXPECT_THAT(ends, ElementsAre("GemPack2 false"));
    TapWhenReady("\"Buy\"");
    player.Wait(2);
    player.Expect("\"One at a time\"");
    EXPECT_THAT(ends, ElementsAre("GemPack2 false", "GemPack1 true"));
}

TEST_F(PurchaseFlowTest, LatePurchasesWaitForAnEmptyStackAndArePaidInTurnBeforeTheyAreConfirmed) {
    PiggyBankController& bank = Get<PiggyBankModule>().Controller();
    bank.AddCurrency(100);
    const double expected = Gems().CurrencyValue() + 200 + bank.CurrencyReward();
    PayLater("GemPack1");
    PayLater("PiggyBank");
    player.Wait(15);
    EXPECT_EQ(Pending(), 2);
    player.Absent("\"Open it\"");

    player.Back();
    player.Until("\"Open it\"");
    EXPECT_EQ(Pending(), 2);
    player.Tap("\"Open it\"");
    EXPECT_THAT(ReadRewards(), ElementsAre(testing::HasSubstr("200")));
    EXPECT_EQ(Pending(), 1);
    TapWhenReady("\"Open it\"");
    EXPECT_THAT(ReadRewards(), ElementsAre(testing::_, "Piggy bank level 2"));
    player.Wait(3);
    EXPECT_EQ(Pending(), 0);
    EXPECT_DOUBLE_EQ(Gems().Currency().Value(), expected);
    EXPECT_DOUBLE_EQ(Gems().CurrencyValue(), expected);
}

TEST_F(PurchaseFlowTest, APiggyBankDeliveredAtTheFestivalWaitsForTheMarket) {
    PayLater("PiggyBank");
    GoTo("SpecialEventScene");
    player.Wait(15);
    player.Absent("\"Open it\"");
    EXPECT_EQ(Pending(), 1);
    GoTo("GameScene");
    TapWhenReady("\"Open it\"");
    player.Wait(1);
    EXPECT_EQ(Pending(), 0);
}

// At the festival its economy is one of the saves of every change, so a pack bought there waits with the store while
// that file can never land. Before, the file was left out of the delivery's change and the pack was confirmed.
TEST_F(PurchaseFlowTest, APackBoughtAtTheFestivalWaitsWithTheStoreWhileTheFestivalsEconomyCannotLand) {
    const auto blocked = dataFolder / "FestivalEconomy_1.gd.tmp";
    std::filesystem::create_directories(blocked / "inside");
    GoTo("SpecialEventScene");
    const double gems = EconomyModule::FindCurrency("HardCurrency")->Value();
    Buy("GemPack1");
    TapWhenReady("\"Buy\"");
    player.Until("\"Not saved yet\"");
    player.Wait(3);
    EXPECT_THAT(ends, ElementsAre("GemPack1 false"));
    EXPECT_EQ(EconomyModule::FindCurrency("HardCurrency")->Value(), gems);
    EXPECT_FALSE(Services::Get<IStoreService>().FindProduct("mirefold.gems.1")->transactionId.empty());
}

TEST_F(PurchaseFlowTest, AShortfallDealPaidForAfterLeavingTheSceneArrivesOnce) {
    const double gems = Gems().CurrencyValue();
    The<NoHardCurrencyView>().Show(50);
    TapWhenReady("NoHardCurrencyScreen/Panel/Buy");
    GoTo("SpecialEventScene");
    TapWhenReady("\"Buy\"");
    player.Wait(3);
    GoTo("GameScene");
    player.Wait(3);
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(Gems().CurrencyValue(), gems + 110);
}

TEST_F(PurchaseFlowTest, InsideAMultipleRewardOnlyTheFirstPackIsRevealedAndClosingEarlyStillCountsTheGems) {
    const double gems = Gems().CurrencyValue();
    const auto reward = Authored<IReward>(R"(
        MultipleRewards:
          rewards:
            - CardsPackReward: {cardsPacksModule: CardsPacksModule, cardPacks: [ChestWood, ChestGold]}
            - CurrencyReward: {currency: HardCurrency, currencyValue: 37})")
                            ->GetController();
    reward->Take();
    The<RewardView>().Show(reward);
    player.Until("Caption/Text");
    player.Tap("540,1500");
    player.Wait(1);
    player.Expect("Caption/Text", "37");
    player.Back();
    player.Wait(4);
    EXPECT_EQ(Gems().CurrencyValue(), gems + 37);
    EXPECT_FALSE(The<RewardView>().HasScreen());
}

TEST_F(PurchaseFlowTest, TheButtonShowsASalesTwoPricesAndRoundsHalvesToEven) {
    auto& button = Place<PurchaseButton>("use: PurchaseButton");
    auto& onSale = Get<InAppPurchaseProduct>("GemPack3");
    const auto discount =
        std::make_shared<DiscountController>(Get<InAppPurchasesModule>(), Get<Discount>("HarvestSale"));
    onSale.ApplyDiscount(*discount);
    button.Setup(The<InAppPurchaseView>(), onSale, {}, {});
    EXPECT_EQ(player.TextOf("Widget"), onSale.MainLocalizedPrice() + " " + onSale.DiscountLocalizedPrice() + " -40%");
    auto& plain = Get<InAppPurchaseProduct>("TopUpSmall");
    button.Setup(The<InAppPurchaseView>(), plain, {}, {});
    EXPECT_EQ(player.TextOf("Widget"), plain.MainLocalizedPrice());

    EXPECT_EQ(PurchaseButton::GetRoundedPercent(0.47f, 5), 45);
    EXPECT_EQ(PurchaseButton::GetRoundedPercent(0.25f, 10), 20);
    EXPECT_EQ(PurchaseButton::GetRoundedPercent(0.75f, 10), 80);
}

TEST_F(PurchaseFlowTest, ATimeJumpOfferSendsThePoorToTheShortfallDealAndThenSells) {
    EXPECT_EQ(The<NoHardCurrencyView>().Show(0), nullptr);
    TimeJump& jump = *Get<ShopModule>().Settings().TimeJumps().front();
    float boughtMultiplier = 0;
    Get<ShopModule>().Controller().OnPurchaseTimeJump.Subscribe(&Gems(),
                                                                [&](TimeJump&, float by) { boughtMultiplier = by; });
    The<PromoteTimeJumpView>().Show(jump, 3);
    TapWhenReady("PromoteTimeJumpScreen/Action");
    TapWhenReady("NoHardCurrencyScreen/Panel/Buy");
    TapWhenReady("\"Buy\"");
    player.Wait(4);
    const double gems = Gems().CurrencyValue();
    // Not while one of its saves can never land: its gems would be spent without its takings, or the other way round.
    const auto blocked = dataFolder / "GeneratorsModule_1.gd.tmp";
    std::filesystem::create_directories(blocked / "inside");
    player.Tap("PromoteTimeJumpScreen/Action");
    player.Wait(1);
    EXPECT_EQ(boughtMultiplier, 0);
    EXPECT_EQ(Gems().CurrencyValue(), gems);
    std::filesystem::remove_all(blocked);
    player.Tap("PromoteTimeJumpScreen/Action");
    player.Wait(1);
    EXPECT_EQ(boughtMultiplier, 3);
    EXPECT_EQ(Gems().CurrencyValue(), gems - jump.Price().Ammount());
    EXPECT_TRUE(ViewManager::CurrentScreens().empty());
}

}

namespace com::Ostavel::Mirefold {
namespace {

/// Where the game sells a product.
enum class Seller { ShopPack, TopUp, StarterDeal };

/// A store product that pays a currency, bought where the game sells it.
struct EarningSale {
    const char* name;
    /// Empty for the market.
    const char* scene;
    Seller seller;
    const char* sheet;
    /// The save of the currency it pays.
    const char* economy;
    /// How the analytics name where the currency came from.
    const char* source;
};

void PrintTo(const EarningSale& sale, std::ostream* out) {
    *out << sale.name;
}

class EarningPurchaseTest : public PurchaseFlowTest, public testing::WithParamInterface<EarningSale> {
protected:
    /// Opens the screen that sells it, and taps its "Buy".
    void Open(Seller seller) {
        if (seller == Seller::TopUp) {
            The<NoHardCurrencyView>().Show(50);
            return TapWhenReady("NoHardCurrencyScreen/Panel/Buy");
        }
        const bool isDeal = seller == Seller::StarterDeal;
        Scenes::Find<ShopView>()->Menu().ShowStoreView(isDeal ? EShopGroup::Deal : EShopGroup::HardCurrencyPacks,
                                                       isDeal ? Get<DealsModule>().Controller().CurrentDeal()
                                                              : nullptr);
        TapWhenReady(isDeal ? "StarterDealDealPanel/Card/Buy" : "CurrencyPackPanel[1]/Buy");
    }
    /// The analytics events that tell of the sale's earn, this run's.
    int Earns() const {
        const std::optional<Bytes> log = Files::ReadIfPresent(dataFolder / "services/analytics.log");
        const std::string source = fmt::format("source_id=\"{}\"", GetParam().source);
        int count = 0;
        for (std::size_t at = 0; log && (at = log->find(source, at)) != Bytes::npos; ++at)
            ++count;
        return count;
    }
};

// Each store product that pays a currency tells of its earn once its delivery has landed, however it is delivered, in
// the market or at the festival. The disk refuses the currency's save as it is delivered, so the earn waits for it.
// Before, only the gem packs told of one when they were paid later; a top-up, a deal or moonstones paid later told of
// none, and one paid at once told of it from its own screen.
TEST_P(EarningPurchaseTest, AnEarnIsToldOnceItsDeliveryHasLanded) {
    const EarningSale& sale = GetParam();
    if (*sale.scene)
        GoTo(sale.scene);
    Open(sale.seller);
    const auto refuse = [&] { Files::FailWritesOf(dataFolder / sale.economy, EIO); };
    if (std::string_view(sale.sheet) == "Buy") {
        player.Until("\"Buy\"", 30);
        refuse();
        player.Tap("\"Buy\"");
    } else {
        TapWhenReady("\"Pay later\"");
        player.Until("\"payment is pending\"");
        // The festival opens its missions by itself, and a late purchase waits for no screen to be open.
        for (int tries = 0; tries < 30 && !player.Sees("\"Open it\""); ++tries) {
            ViewManager::HideAll();
            player.Wait(1);
        }
        refuse();
        player.Tap("\"Open it\"");
        // Through the rewards, and a deal's chest.
        for (int taps = 0; taps < 20 && !ViewManager::CurrentScreens().empty(); ++taps) {
            player.Wait(1);
            player.Tap("540,1500");
        }
    }
    player.Wait(3);
    EXPECT_EQ(Earns(), 0) << "told before it landed";

    Files::ClearFaults();
    EconomyModule::FindCurrency(sale.economy == std::string_view("Economy_2.gd") ? "HardCurrency"
                                                                                 : "SpecialEventHardCurrency")
        ->Context()
        ->Persistence()
        .Save();
    player.Wait(3);
    EXPECT_EQ(Earns(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    , EarningPurchaseTest,
    testing::Values(
        EarningSale{"GemPack", "", Seller::ShopPack, "Buy", "Economy_2.gd", "HARDCURRENCYPACK_Gems1"},
        EarningSale{"GemPackPaidLater", "", Seller::ShopPack, "Pay later", "Economy_2.gd", "HARDCURRENCYPACK_Gems1"},
        EarningSale{"TopUp", "", Seller::TopUp, "Buy", "Economy_2.gd", "DEAL_NoHardCurrency"},
        EarningSale{"TopUpPaidLater", "", Seller::TopUp, "Pay later", "Economy_2.gd", "DEAL_NoHardCurrency"},
        EarningSale{"Deal", "", Seller::StarterDeal, "Buy", "Economy_2.gd", "DEAL_StarterDeal"},
        EarningSale{"DealPaidLater", "", Seller::StarterDeal, "Pay later", "Economy_2.gd", "DEAL_StarterDeal"},
        EarningSale{"Moonstones", "SpecialEventScene", Seller::ShopPack, "Buy", "FestivalEconomy_1.gd",
                    "HARDCURRENCYPACK_Moonstones1"},
        EarningSale{"MoonstonesPaidLater", "SpecialEventScene", Seller::ShopPack, "Pay later", "FestivalEconomy_1.gd",
                    "HARDCURRENCYPACK_Moonstones1"}),
    [](const auto& info) { return std::string(info.param.name); });

}
}
