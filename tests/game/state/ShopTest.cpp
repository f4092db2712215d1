/*
 * Checks that the shop pays and charges what it shows: time jumps, currency packs, the free pack,
 * late deliveries and the deals offered when currency runs short. Most tests read the expected
 * amount from the shop's own settings rather than writing it down, so changed prices or rewards do
 * not break them, but two places that disagree do.
 */
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/state/CollectionTest.h"
#include "game/state/shop/NotEnoughCurrencyFactory.h"
#include "game/state/shop/ShopRules.h"

namespace com::Ostavel::Mirefold {
namespace {

using ShopTest = CollectionTest;

TEST_F(ShopTest, ATimeJumpPaysItsMultipleAndCostsItsPriceOnce) {
    Boot();
    // Gives the game an income, as a time jump's yield is a multiple of it and would prove nothing
    // at zero.
    BuildUpTo(0, 1);
    SetGems(1000);
    const auto counting = [](std::string_view jump) {
        const auto authored = Read<std::shared_ptr<ICondition>>(Yaml::Parse(
            fmt::format(
                "PurchaseTimeJumpCondition: {{shopModule: ShopModule, timeJump: '{}', timeJumpsNeededEquation: 1}}",
                jump),
            "test"));
        const auto controller = ConditionConfig(authored.get()).Get()->GetController();
        controller->Start();
        return controller;
    };
    const auto any = counting(""), other = counting("LongTimeJump");
    TimeJump& jump = Get<TimeJump>("ShortTimeJump");
    // Kept from before the improvement, which takes half off the price.
    const float fullPrice = jump.Price().Ammount();
    EXPECT_TRUE(Run<IAction>("ImproveTimeJumpPriceAction: {shopModule: ShopModule, timeJump: ShortTimeJump, "
                             "improveFactorSubstract: 0.5}")
                    ->Execute({}));

    const double coins = Coins().FrameCurrencyValue();
    // The 1.5 multiplies the yield and not the price. An income of 10 over a Time of 3600 earns
    // 54000, and a jump that cost 20 at first costs 10.
    const double earned = Get<ShopModule>().Controller().PurchaseTimeJump(jump, 1.5f);
    EXPECT_THAT(earned, IsAbout(Income() * jump.Time() * 1.5));
    EXPECT_THAT(Coins().Value(), IsAbout(coins + earned));
    EXPECT_EQ(Gems().Value(), 1000 - fullPrice / 2);
    EXPECT_TRUE(any->Check());
    EXPECT_FALSE(other->Check());
}

TEST_F(ShopTest, ACurrencyPackIsMultipliedAndKept) {
    EarlierRun([&] {
        Boot();
        Run<IReward>("CurrencyPackReward: {shopModule: ShopModule, currencyPack: Gems1}")->Take(2);
    });
    Boot();
    EXPECT_EQ(Gems().Value(), 2 * Get<CurrencyPack>("Gems1").RewardValue());
}

TEST_F(ShopTest, TheFreePackGivesWhatTheShopShows) {
    Ungate("FreeHardCurrencyPackSettings");
    Boot();
    Get<TimerActionRewardedModule>("FreeHardCurrencyPackModule").Controller().TakeReward();
    EXPECT_EQ(Gems().FrameCurrencyValue(), Get<ShopModule>().Settings().CurrencyPacks().front()->RewardValue());
}

TEST_F(ShopTest, ALateDeliveryGivesWhatTheShopShows) {
    Boot();
    const auto& packs = Get<ShopModule>().Settings().CurrencyPacks();
    EXPECT_EQ(packs.size() % 3, 0u);
    for (const CurrencyPack* pack : packs) {
        if (pack->IsFree())
            continue;
        // A cast to a reference throws when the reward is of another type, so the test fails there
        // and reads nothing through a null pointer.
        const auto& reward = dynamic_cast<const CurrencyReward&>(*pack->IapProduct()->GetDeferredPurchase().Reward());
        EXPECT_EQ(reward.CurrencyValue(), pack->RewardValue()) << pack->Key();
    }
}

TEST_F(ShopTest, AShortfallGetsTheFirstDealThatCoversIt) {
    Boot();
    const auto& factory = *Read<NotEnoughCurrencyFactory*>(Yaml::Parse(R"(
        NotEnoughCurrencyFactory:
          currencyDeals:
            - {currencyValue: 100, iapProduct: TopUpSmall}
            - {currencyValue: 250, currencyValueMode: UseNeededRounded, roundValue: 50, iapProduct: TopUpMedium}
            - {currencyValue: 1000, currencyValueMode: UseNeeded, iapProduct: TopUpLarge})",
                                                                       "test"));
    // The first deal whose currencyValue is not below the need is taken, so 100 still fits the
    // small one. 120 falls to the 250 deal and is rounded up to the next 50, giving 150. 251 just
    // misses that and is sold exactly. 5000 is above them all, so the last deal is used with the
    // full need, and that alone is logged.
    const std::tuple<double, std::string, double> cases[] = {{1, "TopUpSmall", 100},
                                                             {100, "TopUpSmall", 100},
                                                             {120, "TopUpMedium", 150},
                                                             {251, "TopUpLarge", 251},
                                                             {5000, "TopUpLarge", 5000}};
    for (const auto& [needed, product, amount] : cases) {
        const CurrencyDeal deal = factory.GetNotEnoughCurrencyDeal(needed);
        EXPECT_EQ(deal.iapProduct->Key(), product);
        EXPECT_EQ(deal.currencyAmmount, amount);
    }
    EXPECT_EQ(CountLogged("Currency value is too high: 5000"), 1);
}

}
}
