/*
 * Raises shop levels in a booted game, waits for the objectives to notice, claims their rewards
 * and checks what is paid and kept. Levels feed one chain per shop and a last chain for all shops
 * together; a check about a second after a level change moves a chain on and puts its reward on
 * offer. Several tests play a first part inside EarlierRun and then boot again, so the second part
 * sees what reached the saves.
 */
#include "StateTest.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/objectives/ObjectivesModule.h"

namespace com::Ostavel::Mirefold {
namespace {

class ObjectivesTest : public StateTest {
protected:
    static GeneratorObjectivesController& Chain(int index) {
        return *Get<ObjectivesModule>().Controller().GetGeneratorObjectives().at(index);
    }
    static const Objective& At(int chain, int index) { return Chain(chain).Model().Objectives().at(index); }
    static void LevelUpTo(int shop, int objective) {
        // Sets the level outright, so one call can pass several objectives: going straight to
        // objective 1 reaches objective 0 too, and both rewards are then owed.
        Shop(shop).SetLevel(At(shop, objective).RequiredGeneratorLevel());
    }
    static bool CanClaimSome() { return GeneratorObjectivesController::CanClaimSomeReward(); }
};

TEST_F(ObjectivesTest, RewardsAreClaimedInOrderAndOnlyOnce) {
    const double gems = EarlierRun([&] {
        Boot();
        std::vector<bool> heard;
        GeneratorObjectivesController::OnCanClaimSomeRewardChange.Subscribe(nullptr,
                                                                            [&](bool can) { heard.push_back(can); });
        LevelUpTo(0, 1);
        LevelUpTo(1, 0);
        EXPECT_FALSE(CanClaimSome());
        RunUntil([] { return Chain(1).CanClaimReward(); }, 1.5);

        for (const int chain : {0, 0, 1}) {
            EXPECT_TRUE(Chain(chain).CanClaimReward());
            Chain(chain).ClaimReward();
        }
        // The event tells of changes, not of claims: true when the first reward is on offer, false
        // after the last of the three claims, and nothing for the two between.
        EXPECT_THAT(heard, testing::ElementsAre(true, false));
        return At(0, 0).CurrencyReward() + At(0, 1).CurrencyReward() + At(1, 0).CurrencyReward();
    });
    Boot();
    EXPECT_EQ(Gems().Value(), gems);
    EXPECT_FALSE(CanClaimSome());
    EXPECT_EQ(Chain(0).CurrentObjectiveReward(), &At(0, 2));
}

// A claim's gems and the claim itself are one change. Before, they were two: with a folder holding a file where the
// objectives' save is written first, the gems landed alone, and the reward was offered and paid again.
TEST_F(ObjectivesTest, AClaimWhoseSaveCanNeverLandIsPaidOnce) {
    const auto blocked = dataFolder / "ObjectivesModule_1.gd.tmp";
    const double gems = EarlierRun([&] {
        Boot();
        LevelUpTo(0, 0);
        RunUntil([] { return Chain(0).CanClaimReward(); }, 1.5);
        // Lets the reached objective be saved before the folder goes in the way, since the next
        // run expects the reward on offer right after Boot.
        RunSeconds(2);
        std::filesystem::create_directories(blocked / "inside");
        const double before = Gems().Value();
        Chain(0).ClaimReward();
        RunSeconds(2);
        Kill();
        return before;
    });
    std::filesystem::remove_all(blocked);
    Boot();
    EXPECT_EQ(Gems().Value(), gems);
    ASSERT_TRUE(Chain(0).CanClaimReward());
    Chain(0).ClaimReward();
    EXPECT_EQ(Gems().FrameCurrencyValue(), gems + At(0, 0).CurrencyReward());
}

TEST_F(ObjectivesTest, ABurstOfLevelsIsCheckedOnceASecondAfterTheLast) {
    Boot();
    // Unsigned, so the first objective must need at least level 2, or level - 2 wraps around.
    const std::uint32_t level = At(0, 0).RequiredGeneratorLevel();
    for (const std::uint32_t step : {level - 2, level - 1, level}) {
        Shop(0).SetLevel(step);
        RunSeconds(0.4);
    }
    // Now 1.5 seconds after the first step but 0.7 after the last. A delay that did not start
    // again with each step would have run out at 1.0, with the level already reached at 0.8.
    RunSeconds(0.3);
    EXPECT_EQ(Chain(0).CurrentObjectiveIndex(), -1);
    RunSeconds(0.5);
    EXPECT_EQ(Chain(0).CurrentObjectiveIndex(), 0);
}

TEST_F(ObjectivesTest, AWholeChainPaysItsPacksAndEnds) {
    Boot();
    LevelUpTo(0, Chain(0).Model().Count() - 1);
    RunUntil(CanClaimSome);
    while (Chain(0).CanClaimReward()) {
        // Read before the claim, which moves the chain on to its next reward; after the last one
        // the pointer is null.
        const bool isPack = Chain(0).CurrentObjectiveReward()->RewardType() == ERewardType::CardsPack;
        OpenedPack opened;
        Chain(0).ClaimReward(opened);
        EXPECT_EQ(!opened.cards.empty(), isPack);
    }
    EXPECT_GT(Get<CardsModule>().Controller().TotalOwnedCards(), 0);
    Reload();
    EXPECT_FALSE(CanClaimSome());
    EXPECT_EQ(Chain(0).CurrentObjectiveReward(), nullptr);
}

TEST_F(ObjectivesTest, TheLastChainNeedsEveryShopAndAPauseChecksAtOnce) {
    Boot();
    // The chain for all shops comes after one for each.
    const int all = Shops();
    const auto level = At(all, 0).RequiredGeneratorLevel();
    for (int shop = 1; shop < all; ++shop)
        Shop(shop).SetLevel(level);
    // A pause of no length runs the check at once, without the usual second of waiting.
    Away(0);
    EXPECT_EQ(Chain(all).CurrentValue(), static_cast<std::uint32_t>(all - 1));
    EXPECT_EQ(Chain(all).ObjectiveValue(), static_cast<std::uint32_t>(all));
    EXPECT_FALSE(Chain(all).CanClaimReward());

    Shop(0).SetLevel(level);
    Away(0);
    EXPECT_EQ(ReadSave<ObjectivesSaveData>("ObjectivesModule_1.gd").GeneratorObjectiveData[all].CurrentObjectiveIndex,
              0);
}

TEST_F(ObjectivesTest, LeavingTheSceneCancelsTheCheckAndTheCount) {
    Boot();
    LevelUpTo(0, 0);
    RunUntil(CanClaimSome);
    const Handle<GeneratorObjectivesController> pending = &Chain(1);
    LevelUpTo(1, 0);
    Get<ObjectivesModule>().Controller().Dispose();
    GoTo("SpecialEventScene");
    // Both the pause and the two seconds would set off the pending check if leaving the scene had
    // not cancelled it.
    Away(0);
    RunSeconds(2);
    EXPECT_EQ(pending->CurrentObjectiveIndex(), -1);
    EXPECT_FALSE(CanClaimSome());

    GoTo("GameScene");
    // Takes the one reward chain 0 has, so what is still claimable must be chain 1's, reached
    // before the scene was left.
    Chain(0).ClaimReward();
    EXPECT_TRUE(CanClaimSome());
}

TEST_F(ObjectivesTest, ClampsAShortSaveWithWildIndices) {
    // The first number is the next reward to claim, the second the last objective reached. They
    // are clamped apart: -7 becomes 0, 999 the end of the chain and -9 becomes -1, for none
    // reached. The last chain has no entry and starts fresh.
    WriteSave("ObjectivesModule_1.gd", ObjectivesSaveData{{{-7, 999}, {999, 999}, {0, -9}}});
    Boot();
    EXPECT_EQ(Chain(0).CurrentObjectiveReward(), &At(0, 0));
    EXPECT_EQ(Chain(0).CurrentObjectiveIndex(), Chain(0).Model().Count() - 1);
    EXPECT_FALSE(Chain(1).CanClaimReward());
    EXPECT_EQ(Chain(2).CurrentObjectiveIndex(), -1);
    EXPECT_FALSE(Chain(Shops()).CanClaimReward());
}

}
}
