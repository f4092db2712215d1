/*
 * Checks the expansion track of a shop: levels allow steps, the player takes them one at a time,
 * and each step has a reward to claim. Allow and BuildUpTo bring a track to a given step, after
 * which the cases compare its indexes, the income, the gems and the events. An index of -1 means
 * that no step has been taken. Further cases cover which parts of a shop are visible, damaged or
 * blocked saves, and the condition that follows a track.
 */
#include "engine/localization/Localization.h"
#include "framework/production/expansions/GeneratorExpansionLevelCondition.h"
#include "production/progression/ProgressionTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using ExpansionsTest = ProgressionTest;
using testing::ElementsAre;

// Stands in for a visible part and records what the track asks of it. Expand appends where the
// others overwrite, so "prepared, revealed" proves both calls and their order.
struct Prop : Component, IExpansionComponent {
    void SetVisible(bool visible) override { state = visible ? "shown" : "hidden"; }
    void PrepareExpand() override { state = "prepared"; }
    void Expand() override { state += ", revealed"; }

    std::string state;
};

TEST_F(ExpansionsTest, TheAllowedStepWaitsForThePlayer) {
    Boot();
    BuildUpTo(0, 0);
    std::vector<bool> heard;
    Track(0).OnCanExpandChange.Subscribe(nullptr, [&](bool can) { heard.push_back(can); });

    Allow(0, 1);
    // Although the shop now has the level for step 3, the allowed step stays at 1 until the player
    // has taken it.
    Allow(0, 3);
    EXPECT_EQ(Track(0).AllowedExpansionIndex(), 1);
    const double before = Income();
    Track(0).Expand();
    // Nothing more is allowed at this point, so the second call must change neither the index nor
    // the income, which grows by the factor of step 1 once.
    Track(0).Expand();
    EXPECT_EQ(Track(0).CurrentExpansionIndex(), 1);
    EXPECT_THAT(Income(), IsAbout(before * Track(0).Expansions()[1].GeneratorPowerMultiplicator()));
    EXPECT_TRUE(Shop(0).AutoCollect());

    // The next change of level makes the track look again, and it now allows step 3 at once. This
    // is the second true in the list; the false came when step 1 was taken.
    Shop(0).SetLevel(Shop(0).Level() + 1);
    EXPECT_EQ(Track(0).AllowedExpansionIndex(), 3);
    EXPECT_THAT(heard, ElementsAre(true, false, true));
}

TEST_F(ExpansionsTest, RewardsAreClaimedInOrder) {
    Boot();
    std::vector<bool> heard;
    GeneratorExpansionsController::OnCanClaimSomeRewardChange.Subscribe(nullptr,
                                                                        [&](bool can) { heard.push_back(can); });
    BuildUpTo(0, 2);
    BuildUpTo(1, 0);

    double expected = Gems().Value();
    for (int step = 0; step <= 2; ++step) {
        expected += Track(0).Expansions()[step].CurrencyReward();
        EXPECT_EQ(Track(0).ClaimReward(), Track(0).Expansions()[step].CurrencyReward());
    }
    // With steps 0 to 2 claimed, a further claim pays 0 and does not fail.
    EXPECT_EQ(Track(0).ClaimReward(), 0);
    EXPECT_EQ(Gems().FrameCurrencyValue(), expected);
    // The event is shared by the tracks. No false follows the last claim, because the second shop
    // still has a reward waiting.
    EXPECT_THAT(heard, ElementsAre(true));

    Reload();
    EXPECT_FALSE(Track(0).CanClaimReward());
    Track(1).ClaimReward();
    EXPECT_FALSE(GeneratorExpansionsController::CanClaimSomeReward());
}

// A claim lands whole or waits whole. Before, with a folder holding a file where the expansions' save is written
// first, the gems landed without the record of the claim, and once the folder was gone the reward was offered and
// paid again, also after a restart.
TEST_F(ExpansionsTest, AClaimWhoseSaveCanNeverLandIsNotSavedInPartAndIsPaidOnce) {
    const auto blocked = dataFolder / "GeneratorsExpansionsModule_1.gd.tmp";
    const double before = EarlierRun([&] {
        Boot();
        BuildUpTo(0, 0);
        // Gives the step just built time to be saved before the folder gets in the way; otherwise
        // the next session would have no reward to claim.
        RunSeconds(2);
        // The inner folder keeps the outer one from being empty, so it cannot be removed as an
        // empty folder or replaced by a file.
        std::filesystem::create_directories(blocked / "inside");
        const double gems = Gems().Value();
        EXPECT_GT(Track(0).ClaimReward(), 0);
        // Leaves time for the save to be tried and to fail before the kill.
        RunSeconds(2);
        Kill();
        return gems;
    });
    std::filesystem::remove_all(blocked);
    Boot();
    // The balance from before the claim means that the gems were not saved without their record,
    // and the reward is still on offer. The second claim then pays it exactly once.
    EXPECT_EQ(Gems().Value(), before);
    ASSERT_TRUE(Track(0).CanClaimReward());
    Track(0).ClaimReward();
    RunSeconds(2);
    EXPECT_FALSE(Track(0).CanClaimReward());
    EXPECT_EQ(Gems().Value(), before + Track(0).Expansions()[0].CurrencyReward());
}

TEST_F(ExpansionsTest, ShowsThePartsOfTheCurrentStep) {
    Types::Register<Prop>();
    Boot();
    Node& shop = Build(R"(
        GeneratorExpansionsController:
          cumulative: true
          expansions:
            0: {levelRequired: 1, visibleComponents: [Oven]}
            1: {levelRequired: 2, visibleComponents: [Cake]}
        children: {Oven: {Prop: {}}, Cake: {Prop: {}}})");
    auto& track = *shop.Get<GeneratorExpansionsController>();
    const auto states = [&] { return std::vector{shop.Child(0).Get<Prop>()->state, shop.Child(1).Get<Prop>()->state}; };
    track.Setup(Get<GeneratorsExpansionsModule>(), Shop(0));
    track.Init();
    // The shop has no level yet, so not even the first step shows its part.
    EXPECT_THAT(states(), ElementsAre("hidden", "hidden"));

    Shop(0).SetLevel(2);
    track.Open();
    track.PrepareExpandComponents();
    track.ExpandComponents();
    // Level 2 is enough for both steps, but opening takes the first one alone, so the cake stays
    // hidden.
    EXPECT_THAT(states(), ElementsAre("prepared, revealed", "hidden"));
    track.Expand();
    track.PrepareExpandComponents();
    // With cumulative set, the second step shows the oven of the first as well as its own cake.
    // Both are prepared afresh, which overwrites the earlier state.
    EXPECT_THAT(states(), ElementsAre("prepared", "prepared"));
}

TEST_F(ExpansionsTest, MendsADamagedSave) {
    EarlierRun([&] {
        Boot();
        Shop(0).SetLevel(1);
    });
    // Four kinds of damage: no record for the first track, indexes too high and negative for the
    // second, too low and too high for the third, and a list that ends before the fourth. The
    // first falls back on its shop's level, which gives step 0; the others are brought into range,
    // from -1 to the last step.
    WriteSave("GeneratorsExpansionsModule_1.gd",
              GeneratorsExpansionsSaveData{{std::nullopt, {{INT_MAX, -7}}, {{INT_MIN, INT_MAX}}}});
    Boot();
    EXPECT_EQ(Track(0).CurrentExpansionIndex(), 0);
    EXPECT_EQ(Track(1).CurrentExpansionIndex(), std::ssize(Track(1).Expansions()) - 1);
    EXPECT_EQ(Track(1).CurrentRewardIndex(), 0);
    EXPECT_EQ(Track(2).CurrentExpansionIndex(), -1);
    EXPECT_EQ(Track(2).ClaimReward(), 0);
    EXPECT_EQ(Track(3).CurrentExpansionIndex(), -1);
}

TEST_F(ExpansionsTest, TheConditionMovesWhenTheTrackCatchesUp) {
    Boot();
    const auto condition = Read<std::shared_ptr<ICondition>>(
        Yaml::Parse("GeneratorExpansionLevelCondition: {generatorsExpansionsModule: GeneratorsExpansionsModule, "
                    "generator: Bakery, levelNeededEquation: 1}",
                    "test"));
    const auto running = ConditionConfig(condition.get()).Get()->GetController();
    BuildUpTo(0, 0);
    EXPECT_FALSE(running->Start());
    Allow(0, 2);
    Track(0).Expand();
    // Step 2 is allowed but the track has got only as far as step 1. The condition waits until the
    // player has caught up with what is allowed.
    EXPECT_FALSE(running->Check());
    Track(0).Expand();
    EXPECT_TRUE(running->Check());

    // A level far past the end asks for the last step instead, whose required level appears in the
    // description.
    const auto beyondTheTrack = condition->GetController(99, 0);
    EXPECT_EQ(beyondTheTrack->Progress(), 2);
    EXPECT_THAT(beyondTheTrack->Description(),
                testing::HasSubstr(FormatValue(Track(0).Expansions().back().LevelRequired(), "F0")));
    EXPECT_THROW(GeneratorExpansionLevelCondition().GetController(), NotImplementedError);

    // The saved progress of 1 already meets the need of 1, so Start reports completion without
    // raising the event again.
    const auto savedComplete = condition->GetController(1, 1);
    int announced = 0;
    savedComplete->OnComplete.Subscribe(nullptr, [&] { ++announced; });
    EXPECT_TRUE(savedComplete->Start());
    EXPECT_EQ(announced, 0) << "it was announced before it was saved";
}

}
}
