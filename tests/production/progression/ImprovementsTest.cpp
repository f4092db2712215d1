/*
 * Checks the window of recipes on offer: a purchase takes one out, lets the next one join at the
 * end and multiplies the power of one shop or of all. The save holds the indexes in the window,
 * from which a reload works out what was bought and applies it again. The cases compare the
 * window, the multipliers, the coins and the order of events.
 */
#include "production/progression/ProgressionTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using testing::ElementsAre;

class ImprovementsTest : public ProgressionTest {
protected:
    static std::vector<int> Window() {
        std::vector<int> indexes;
        for (const auto& recipe : Recipes().CurrentImprovements())
            indexes.push_back(recipe->GlobalIndex());
        return indexes;
    }
    static Improvement& At(int slot) { return *Recipes().CurrentImprovements().at(slot); }

    // Replaces the save and loads the scene again, so the module has to rebuild its purchases from
    // these indexes.
    void LoadWindow(std::vector<int> indexes) {
        WriteSave("GeneralImprovementsModule_1.gd", GeneralImprovementsSaveData{std::move(indexes)});
        Reload();
    }
};

TEST_F(ImprovementsTest, APurchaseMovesTheWindowAndIsAppliedAgainAtLoad) {
    Boot();
    const auto bought = Recipes().CurrentImprovements()[2];
    const double coins = Coins().Value();
    std::vector<std::string> heard;
    Recipes().OnImprovementPurchase.Subscribe(nullptr, [&] { heard.push_back("paid"); });
    bought->OnImprovementApplied.Subscribe(nullptr, [&](int slot) { heard.push_back(fmt::format("slot {}", slot)); });
    Recipes().OnImprovementApplied.Subscribe(nullptr, [&](Improvement& left, Improvement& joined) {
        heard.push_back(fmt::format("{} for {}", joined.GlobalIndex(), left.GlobalIndex()));
    });

    EXPECT_TRUE(Recipes().PurchaseImprovement(*bought));
    // The recipe has left the window, so a second purchase is refused with a log entry and takes
    // no coins.
    EXPECT_FALSE(Recipes().PurchaseImprovement(*bought));
    EXPECT_EQ(CountLogged("does not contains requested improvement with global index 2"), 1);
    EXPECT_THAT(heard, ElementsAre("paid", "slot 2", "11 for 2"));
    EXPECT_EQ(Coins().FrameCurrencyValue(), coins - bought->PurchaseCost());

    Reload();
    // The gap at 2 is what marks that recipe as bought; the window is full again with 11 entries.
    EXPECT_THAT(Window(), ElementsAre(0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(Recipes().GetTotalImprovesPurchased(), 1);
    EXPECT_EQ(Recipes().PowerMultipliers()[1], 1);
    EXPECT_THAT(Shop(2).PowerMultiplier(), IsAbout(bought->PowerMultiplier()));
}

TEST_F(ImprovementsTest, ABatchBuysTheRunThatTheBudgetCovers) {
    Boot();
    const std::string rule = "GeneralImprovementPurchaseCondition: {generalImprovementsModule: "
                             "GeneralImprovementsModule, upgradesNeededEquation: 5";
    const auto any = Run<ICondition>(rule + "}");
    const auto forBakery = Run<ICondition>(rule + ", generator: Bakery}");
    any->Start();
    forBakery->Start();

    int count = 0;
    const double first = At(0).PurchaseCost();
    // Half the price buys nothing and costs nothing. With exactly the price, one recipe is bought
    // and the amount spent is returned.
    EXPECT_EQ(Recipes().PurchaseAllAffordableImprovements(first / 2, count), 0);
    EXPECT_EQ(Recipes().PurchaseAllAffordableImprovements(first, count), first);
    EXPECT_EQ(count, 1);
    // A round has a recipe for each shop and then one for all; with the first bought, slot s holds recipe s + 1.
    const int shops = Shops();
    EXPECT_EQ(At(shops - 1).Target(), nullptr);
    EXPECT_EQ(At(shops).Target(), &Shop(0));
    EXPECT_EQ(At(shops).Level(), 1);

    const double own = Improvement(Get<GeneralImprovementsModule>(), 0).PowerMultiplier();
    const double next = At(shops).PowerMultiplier();
    // Even an endless budget buys one window of 11, here recipes 1 to 11, and not those that join
    // meanwhile.
    Recipes().PurchaseAllAffordableImprovements(INFINITY, count);
    EXPECT_EQ(count, 11);
    // The first shop has its recipe of the first round, the one for all, which has the same
    // factor, and its recipe of the second round. The last shop has not had a second one yet.
    EXPECT_THAT(Recipes().PowerMultipliers()[0], IsAbout(own * own * next));
    EXPECT_THAT(Recipes().PowerMultipliers()[shops - 1], IsAbout(own * own));
    // Counts all purchases, 1 + 11, and goes on past the 5 needed. The bakery's condition counts
    // its two own recipes and not the one for all.
    EXPECT_EQ(any->Progress(), 12);
    EXPECT_EQ(forBakery->Progress(), 2);
}

TEST_F(ImprovementsTest, AShortWindowGrowsAndAnImpossibleOneBeginsAnew) {
    Boot();
    LoadWindow({1, 4});
    // The short window is filled up from the index after its highest, and the missing 0, 2 and 3
    // count as bought.
    EXPECT_THAT(Window(), ElementsAre(1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));

    // Indexes must be present, not negative, rising and without repeats, and leave room for those
    // that follow; INT_MAX has no next index. A window that breaks one of these rules is dropped
    // whole, with no purchases and a multiplier of 1.
    for (const auto& damaged : std::vector<std::vector<int>>{{}, {-3, 1}, {0, INT_MAX}, {5, 5}, {9, 2}}) {
        LoadWindow(damaged);
        EXPECT_EQ(Recipes().GetTotalImprovesPurchased(), 0);
        EXPECT_EQ(Shop(0).PowerMultiplier(), 1);
    }
}

}
}
