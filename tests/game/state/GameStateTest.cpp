/*
 * Tests the player's saved state: sessions, days and play time, the first-time flow, the
 * statistics and the conditions and rewards built on them. Many tests first write a record by
 * hand, in the current or the old format, and then boot on it; others play in an earlier run and
 * look at what the next start finds. Kill ends a run abruptly, which separates what was saved at
 * once from what was still waiting.
 */
#include "StateTest.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/services/piggy_bank/PiggyBankModule.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "game/state/player/GameStateRules.h"
#include "game/state/videos/RewardEvents.h"

namespace com::Ostavel::Mirefold {
namespace {

using enum EFirstTimeFlowStep;

class GameStateTest : public StateTest {
protected:
    static constexpr auto File = "GameStateModule_v3.gd";
    static constexpr auto OldFile = "GameStateModule_v2.gd";

    template <class... Elements>
    void WriteArray(const std::string& name, const Elements&... elements) {
        // The record is an array without names, so the order of the elements is what gives them
        // their meaning.
        RecordWriter writer;
        writer.WriteArrayOf(elements...);
        WriteFile(name, writer.Take());
    }
    void WriteOldFile() {
        // Most values differ, and the later counts run from 7 to 20, so a field read from the
        // wrong place shows up in the statistics.
        WriteArray(OldFile, TimeHelper::GetTimestamp(), false, 2, 3e9, 20, 5e8, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                   17, 18, 19, 20);
    }
    void BootAtStep(int step) {
        // Stops after three elements; the rest of the state is left at its defaults.
        WriteArray(File, TimeHelper::GetTimestamp(), 1, step);
        Boot();
    }

    static FtueStateController& Flow() { return Get<GameStateModule>().GetFtueStateController(); }
    static EFirstTimeFlowStep Step() { return FtueStateController::CurrentFirstTimeFlowStep(); }
};

TEST_F(GameStateTest, CountsASessionAfterHalfAnHourAndADayOnlyAtALoad) {
    EarlierRun([&] {
        Boot();
        EXPECT_TRUE(State::IsFirstSession());
        // Ten seconds short of half an hour, so this still belongs to the first session.
        Away(1790);
        EXPECT_EQ(State::SessionsCount(), 1);
        // Long enough for a new session, but the scene keeps running, and days are counted at a
        // load.
        Away(2 * Day);
        EXPECT_EQ(State::SessionsCount(), 2);
        EXPECT_EQ(State::DaysPlayed(), 0u);
    });
    Away(5 * Day);
    Boot();
    Reload();
    // The five days away add one session and one day, not five, and the reload right after adds
    // neither.
    EXPECT_EQ(State::SessionsCount(), 3);
    EXPECT_EQ(State::DaysPlayed(), 1u);
}

TEST_F(GameStateTest, CountsPlayTimeOnceOverScenesAndRuns) {
    const double firstRun = EarlierRun([&] {
        Boot();
        RunUntil([] { return Time::Game() > 20; });
        Reload();
        // The reload must neither drop the time of the first scene nor count it a second time.
        EXPECT_NEAR(State::GameSeconds(), Time::Game(), 0.5);
        return Time::Game();
    });
    Boot();
    Reload();
    EXPECT_NEAR(State::GameSeconds(), firstRun + Time::Game(), 1);
}

TEST_F(GameStateTest, ReadsAShortOldRecordFromAClockThatWasSetBack) {
    // The timestamp is 600 seconds ahead of the clock and the array ends after four elements. The
    // missing ones must not stop it from loading, and the last element alone makes the player both
    // ad-free and a payer.
    WriteArray(File, TimeHelper::GetTimestamp() + 600, false, 90, true);
    Boot();
    EXPECT_EQ(State::SessionsCount(), 1);
    EXPECT_TRUE(FtueStateController::FinishedTutorial());
    EXPECT_TRUE(State::NoAds());
    EXPECT_TRUE(State::IsPayer());
}

TEST_F(GameStateTest, UpgradesTheOldFileWithItsStatistics) {
    WriteOldFile();
    // A backup from before is in the way and must be replaced by the old file as it was just
    // before the upgrade.
    WriteFile("GameStateModule_v2.gd.bak", "stale");
    const Bytes old = ReadFile(OldFile);
    Boot();

    EXPECT_FALSE(HasFile(OldFile));
    EXPECT_EQ(ReadFile("GameStateModule_v2.gd.bak"), old);
    EXPECT_EQ(State::SessionsCount(), 1);
    EXPECT_EQ(Step(), GuidedChallenge_2_Show);
    EXPECT_THAT((std::vector<double>{1. * State::TotalRewardedAdsCompleted(), State::TotalSoftCurrencyEarned(),
                                     State::MaxSoftCurrency(), 1. * State::MaxAllGeneratorsLevel()}),
                testing::ElementsAre(2, 3e9, 5e8, 6));
    EXPECT_THAT((std::vector{State::TotalImproveGeneratorsPurchased(), State::TotalDynamicInteractiveElementsTouched(),
                             State::TotalTemporaryBoostAdded(), State::TotalWheelSpined(),
                             State::TotalDailyMissionsRewardTaken(), State::TotalCommonCardsUpgraded(),
                             State::TotalRareCardsUpgraded(), State::TotalEpicCardsUpgraded(),
                             State::TotalLegendaryCardsUpgraded(), State::TotalWoodChestOpened(),
                             State::TotalSilverChestOpened(), State::TotalGoldChestOpened(),
                             State::TotalEpicChestOpened(), State::TotalLegendaryChestOpened()}),
                testing::ElementsAre(7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
}

TEST_F(GameStateTest, KeepsTheOldFileWhenTheNewOneCannotBeWritten) {
    WriteOldFile();
    // Writing a file below that name turns the name itself into a folder, so the new save cannot
    // be put there.
    WriteFile("GameStateModule_v3.gd/in the way", "");
    EXPECT_THAT([&] { Boot(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("GameStateModule_v3.gd is a folder")));
    // The old file is still the only copy of the player's state, so it may go only once the new
    // one is written.
    EXPECT_TRUE(HasFile(OldFile));
}

// An old file left beside the new one, as a failed rename or a power cut after an unsynced one leaves it, is converted
// no more: the new one is played on. Before, every start converted it again over the new one, losing what was played.
TEST_F(GameStateTest, AnOldFileLeftBesideTheNewOneIsNotConvertedAgain) {
    WriteOldFile();
    BootAtStep(static_cast<int>(GuidedChallenge_1_Show));
    EXPECT_TRUE(HasFile(OldFile));
    EXPECT_EQ(Step(), GuidedChallenge_1_Show);
    // The old record holds 2 completed ads, so a 0 shows that its statistics were not taken over.
    EXPECT_EQ(State::TotalRewardedAdsCompleted(), 0);
}

TEST_F(GameStateTest, TheFirstTimeFlowTakesOnlyItsNextStep) {
    // No step has this number, so the flow starts from Load_OK.
    BootAtStep(-5);
    EXPECT_EQ(Step(), Load_OK);

    std::vector<EFirstTimeFlowStep> heard;
    Flow().OnFirstTimeFlowStepRegister.Subscribe(nullptr, [&](EFirstTimeFlowStep step) { heard.push_back(step); });
    // From Load_OK the flow accepts TermsOfUse_Accept alone. Welcome_Press before it, the repeat
    // and the return to Load are ignored without an event.
    for (const auto step : {Welcome_Press, TermsOfUse_Accept, TermsOfUse_Accept, Load})
        Flow().RegisterFirstTimeFlowStep(step);
    EXPECT_THAT(heard, testing::ElementsAre(TermsOfUse_Accept));
    Reload();
    EXPECT_EQ(Step(), TermsOfUse_Accept);
}

TEST_F(GameStateTest, EachOfFiveCollectsIsOneStep) {
    BootAtStep(static_cast<int>(OpenBakery_Press));
    Shop(0).SetLevel(1);
    // The sixth collect leaves the flow at the fifth step, which shows that collecting does not
    // move it any further.
    for (const auto expected :
         {Collect_1_Press, Collect_2_Press, Collect_3_Press, Collect_4_Press, Collect_5_Press, Collect_5_Press}) {
        // The shop needs time to store something, as the step is tied to collecting and not to
        // time passing.
        RunUntil([] { return Shop(0).CurrencyStored() > 0; });
        Shop(0).Collect();
        EXPECT_EQ(Step(), expected);
    }
}

TEST_F(GameStateTest, CountsWhatThePlayerDoesOnceAndKeepsIt) {
    EarlierRun([&] {
        Boot();
        // The first scene is gone before anything is counted; if it were still listening, each
        // action below would count twice.
        Reload();
        Coins().Add(1e6);
        Coins().Sync();
        int recipes = 0;
        // The budget buys two recipes. Spending does not lower what was earned or the largest
        // amount held, so both stay at 1e6.
        Recipes().PurchaseAllAffordableImprovements(150000, recipes);
        Coins().Sync();
        RewardEvents::OnWatchVideoReward.Raise();
        Get<CardsPacksModule>().Open(Get<CardsPack>("ChestSilver"));

        Gems().Add(1000);
        Gems().Sync();
        Card& card = *Get<CardsModule>().Controller().GetCardByKey("PaperLantern");
        card.SetQuantity(3);
        EXPECT_TRUE(card.Upgrade());
        // Levels rise from 4 by one per shop, and the statistic expects 4: it is the level that
        // all shops have reached, not the highest one.
        for (int shop = 0; shop < Shops(); ++shop)
            Shop(shop).SetLevel(4 + shop);
    });
    Boot();
    EXPECT_EQ(State::TotalSoftCurrencyEarned(), 1e6);
    EXPECT_EQ(State::MaxSoftCurrency(), 1e6);
    EXPECT_EQ(State::TotalImproveGeneratorsPurchased(), 2);
    EXPECT_EQ(State::TotalRewardedAdsCompleted(), 1);
    EXPECT_EQ(State::TotalSilverChestOpened(), 1);
    EXPECT_EQ(State::TotalCommonCardsUpgraded(), 1);
    EXPECT_EQ(State::MaxAllGeneratorsLevel(), 4u);
}

// What a recipe counts, among the statistics and in the piggy bank, lands with the recipe or waits with it. Before,
// with a folder holding a file where the recipes' save is written first, the piggy bank was filled at once and the
// count landed without the recipe, so that buying it again counted it twice.
TEST_F(GameStateTest, ARecipesCountsLandWithItOrWaitWithIt) {
    // A folder that is not empty takes the temporary file's place, so the recipes cannot be saved
    // while it is there.
    const auto blocked = dataFolder / "GeneralImprovementsModule_1.gd.tmp";
    const double bank = EarlierRun([&] {
        Boot();
        Coins().Add(1e6);
        Coins().Sync();
        RunSeconds(2);
        const double before = Get<PiggyBankModule>().Controller().CurrencyValue();
        std::filesystem::create_directories(blocked / "inside");
        EXPECT_TRUE(Recipes().PurchaseImprovement(*Recipes().CurrentImprovements().front()));
        // In memory the piggy bank fills at once; it is the saving that has to wait for the
        // recipe.
        EXPECT_GT(Get<PiggyBankModule>().Controller().CurrencyValue(), before);
        RunSeconds(2);
        Kill();
        return before;
    });
    // With the way clear, the next start shows what reached the disk: no recipe, no count and the
    // bank as it was before.
    std::filesystem::remove_all(blocked);
    Boot();
    EXPECT_EQ(Recipes().GetTotalImprovesPurchased(), 0);
    EXPECT_EQ(State::TotalImproveGeneratorsPurchased(), 0);
    EXPECT_EQ(Get<PiggyBankModule>().Controller().CurrencyValue(), bank);
}

TEST_F(GameStateTest, CountsAtTheirLargestStayThere) {
    constexpr std::uint32_t mostDays = std::numeric_limits<std::uint32_t>::max();
    constexpr int mostSessions = std::numeric_limits<int>::max();
    // Two days away would add a session and a day to counts already at their limits. They must
    // stay there, as one more would wrap the days to 0 and overflow the sessions.
    WriteSave(File, GameStateSaveData{.SaveTimestamp = TimeHelper::GetTimestamp() - 2 * Day,
                                      .SessionsCount = mostSessions,
                                      .RetentionStats = GameRetentionStatsData{.DaysPlayed = mostDays}});
    Boot();
    EXPECT_EQ(State::DaysPlayed(), mostDays);
    EXPECT_EQ(State::SessionsCount(), mostSessions);
}

TEST_F(GameStateTest, DayConditionsCompareTheDaysPlayed) {
    WriteSave(File, GameStateSaveData{.SaveTimestamp = TimeHelper::GetTimestamp(),
                                      .RetentionStats = GameRetentionStatsData{.DaysPlayed = 3}});
    Boot();
    // DaysPlayed is met from the given day on, ExactDaysPlayed on that day alone. The -1 guards
    // the comparison with an unsigned count: converted to unsigned it would become huge and the
    // condition would fail.
    for (const auto& [condition, days, expected] :
         std::initializer_list<std::tuple<const char*, int, bool>>{{"DaysPlayed", 3, true},
                                                                   {"DaysPlayed", 4, false},
                                                                   {"DaysPlayed", -1, true},
                                                                   {"ExactDaysPlayed", 3, true},
                                                                   {"ExactDaysPlayed", 2, false}}) {
        const auto yaml = fmt::format("{}Condition: {{gameStateModule: GameStateModule, days: {}}}", condition, days);
        const auto authored = Read<std::shared_ptr<ICondition>>(Yaml::Parse(yaml, "test"));
        EXPECT_EQ(ConditionConfig(authored.get()).Get()->GetController()->Start(), expected) << yaml;
    }
}

TEST_F(GameStateTest, AStoredConditionOfAnUnknownModuleNeverCompletes) {
    Boot();
    ConditionConfig stored;
    stored.type = "com.Ostavel.Mirefold.DaysPlayedConditionConfig";
    // Zero days would be met at once by any player, so the false below comes from the module that
    // cannot be found.
    stored.data = R"({"gameStateModule": "Nowhere", "days": 0})";
    EXPECT_FALSE(stored.Get()->GetController()->Start());
}

TEST_F(GameStateTest, TheRemoveAdsRewardSurvivesACrash) {
    EarlierRun([&] {
        Boot();
        Run<IReward>("RemoveAdsReward: {gameStateModule: GameStateModule}")->Take();
        // The run ends right after the reward is taken, so it must have been saved at once and not
        // with a later save.
        Kill();
    });
    Boot();
    EXPECT_TRUE(State::NoAds());
}

}
}
