/*
 * Plays the market from the first purchase to a prestige and checks after each step that a restart
 * brings back the same state. Step boots a run, plays and notes the Books, then boots a second run
 * that only reads them. The steps build on each other through the saves on disk, so their order
 * matters: later ones spend what earlier ones built. GrowTo, HireKeeper and StayAwayUntil play
 * with earned coins only.
 */
#include "production/progression/ProgressionTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

/// Plays the shipped market one step to a run, and holds each restart against the run before it.
class WholeLoopTest : public ProgressionTest {
protected:
    // The figures compared across a restart, copied out as plain numbers so that they outlast the
    // run they came from.
    struct Books {
        double income = 0;
        double coins = 0;
        double gems = 0;
        double clients = 0;
        double clientsGathered = 0;
    };

    static Books ReadBooks() {
        return {Income(), Coins().FrameCurrencyValue(), Gems().FrameCurrencyValue(), Clients().FrameCurrencyValue(),
                Franchise().CurrentPrestigeCurrency()};
    }

    void Step(const std::string& name, const std::function<void()>& play) {
        SCOPED_TRACE(name);
        const Books before = EarlierRun([&] {
            Boot();
            play();
            // Lets the effects of the last action settle before the books are read.
            RunFrames(2);
            return ReadBooks();
        });
        const Books after = EarlierRun([&] {
            double earnedSince = 0;
            auto& generators = Get<GeneratorsModule>("GeneratorsModule");
            // Subscribed in OnSetup, before Boot, so that payments made while the game is still
            // starting are counted too.
            generators.OnSetup.Subscribe(nullptr, [&] {
                generators.Offline().OnOfflineRewardEarn.Subscribe(nullptr,
                                                                   [&](float, double paid) { earnedSince += paid; });
                for (const auto& shop : generators.Controller().Generators())
                    shop->OnCurrencyCollect.Subscribe(nullptr, [&](double paid) { earnedSince += paid; });
            });
            Boot();
            Books books = ReadBooks();
            // Takes off what the start itself paid. With 100 coins before and 5 earned since, the
            // balance reads 105 and the books say 100.
            books.coins -= earnedSince;
            return books;
        });
        EXPECT_THAT(after.income, IsAbout(before.income));
        // The income is part of the tolerance so that an empty purse still leaves some room for
        // rounding.
        EXPECT_NEAR(after.coins, before.coins, 1e-6 * (before.coins + before.income));
        EXPECT_EQ(after.gems, before.gems);
        EXPECT_THAT(after.clients, IsAbout(before.clients));
        EXPECT_EQ(after.clientsGathered, before.clientsGathered);
    }

    /// Collects and upgrades as a player would, with no coins but those earned.
    void GrowTo(int shop, double level) {
        RunUntil(
            [&] {
                // Only shop 0 is emptied by hand, whichever shop is being raised; its coins help
                // to pay for the others.
                if (Shop(0).CurrencyStored() > 0)
                    Shop(0).Collect();
                if (Coins().Value() >= Shop(shop).UpgradeCost())
                    Shop(shop).Upgrade();
                return Shop(shop).Level() >= level;
            },
            600);
    }
    void HireKeeper(int shop) {
        GrowTo(shop, 1);
        Track(shop).Open();
        // Expansion 1 brings the keeper, so the shop has to reach that expansion's level before
        // Expand can take it.
        GrowTo(shop, Track(shop).Expansions()[1].LevelRequired());
        Track(shop).Expand();
        ASSERT_TRUE(Shop(shop).AutoCollect());
    }
    void StayAwayUntil(const std::function<bool()>& isEnough) {
        // The question is asked before each day, so no time passes if there is enough already. The
        // limit of 400 days ends a market that never gets there.
        for (int day = 0; day < 400 && !isEnough(); ++day) {
            Away(24 * 3600);
            RunFrames(2);
        }
        ASSERT_TRUE(isEnough());
    }
};

TEST_F(WholeLoopTest, EveryStepSurvivesARestart) {
    // Done once, before the first step boots.
    Ungate("TapEventsSettings");
    Step("buy", [&] {
        // The only gift in the whole loop: the price of the first shop.
        Coins().Add(Shop(0).UpgradeCost());
        GrowTo(0, 1);
        Track(0).Open();
        EXPECT_GT(Income(), 0);
    });
    Step("produce", [&] { GrowTo(0, 3); });
    Step("boost", [&] {
        const double plain = Income();
        // Long enough to be still running at the restart, where the boosted income has to be found
        // again.
        Boost().AddActiveBoost(3600);
        EXPECT_GT(Income(), plain);
    });
    Step("expand", [&] {
        HireKeeper(0);
        EXPECT_GT(Track(0).ClaimReward(), 0);
    });
    Step("stay away", [&] {
        const double coins = Coins().Value();
        const double income = Income();
        // A tenth of the income over 1800 seconds would be 180 times the income; the check asks
        // for more than half of that, 90 times.
        Away(1800);
        // Time away pays a tenth of what the shops make while watched.
        EXPECT_GT(Coins().FrameCurrencyValue() - coins, 0.1 * 900 * income);
        HireKeeper(1);
    });
    Step("improve", [&] {
        const auto recipe = Recipes().CurrentImprovements()[0];
        StayAwayUntil([&] { return Coins().Value() >= recipe->PurchaseCost(); });
        const double plain = Income();
        Recipes().PurchaseImprovement(*recipe);
        EXPECT_GT(Income(), plain);
    });
    Step("play a tap event", [&] {
        RunUntil([] { return Taps().State() == TapEventsController::EState::Active; }, 300);
        const auto round = Taps().CurrentEvent();
        Taps().StartTapEvent();
        // The condition does the tapping, one tap each time it is asked, until a tap yields
        // nothing or the round is over.
        RunUntil([&] { return round->Tap() <= 0 || Taps().State() != TapEventsController::EState::Playing; });
        EXPECT_GT(round->TapsReward(), Income());
        round->GetReward();
    });
    Step("prestige", [&] {
        for (int day = 0; !Franchise().PrestigeAvailable() && day < 200; ++day) {
            Away(24 * 3600);
            // These frames part the day's earnings from the upgrades. In a single frame the two
            // would be netted and less spending would count towards the prestige.
            RunFrames(2);
            // Takes the first six shops in turn, one a day, and puts the coins into that shop
            // until the next level is too dear.
            Generator& next = Shop(day % 6);
            while (Coins().Value() >= next.UpgradeCost()) {
                next.Upgrade();
                RunFrames();
                Track(next.Index()).Open();
                Track(next.Index()).Expand();
            }
        }
        ASSERT_TRUE(Franchise().PrestigeAvailable());
        Franchise().Prestige();
        Reload();
        EXPECT_EQ(Income(), 0);
        EXPECT_GT(Franchise().CurrentPrestigeMultiplier(), 2);
        // Builds up a new income, so that the restart after the prestige is not merely comparing
        // zeros.
        GrowTo(0, 5);
    });
}

}
}
