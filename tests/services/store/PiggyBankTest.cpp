/*
 * Checks a bank that gathers currency, pays it out multiplied when cracked and then moves on a
 * level. The multiplier starts at 1 and adds the rewardMultiplier of the levels up to the current
 * one, so that Half, Half and Whole give 1.5, 2 and 3. Past the last level it gains 2 a crack if
 * the bank may grow on, and stays at 3 otherwise. The last test boots the shipped settings instead
 * of this small bank.
 */
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/services/piggy_bank/ImprovePiggyBankRewardAction.h"
#include "framework/services/piggy_bank/PiggyBankLevelReward.h"
#include "platform/files/FileWriter.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

class PiggyBankTest : public GameTest {
protected:
    void BootBank(bool growsOn = true) {
        // Doubled braces come out as single ones, and the one plain pair takes growsOn as true or
        // false.
        BootWith(fmt::format(R"(
TestSceneModules: {{ModulesManager: {{modules: [Economy, TestBank]}}}}
Half: {{PiggyBankLevel: {{rewardMultiplier: 0.5}}}}
Whole: {{PiggyBankLevel: {{rewardMultiplier: 1}}}}
TestBank:
  PiggyBankModule:
    settings:
      PiggyBankSettings:
        levels: [Half, Half, Whole]
        canUpgradeAfterLastLevel: {}
        defaultLevelUpMultiplier: 2
        incomeCurrency: HardCurrency
        iapProduct: PiggyBank
)",
                             growsOn));
    }
    static PiggyBankController& Bank() { return Get<PiggyBankModule>().Controller(); }
    static double Gems() { return Get<CurrencyController>("HardCurrency").Value(); }
};

TEST_F(PiggyBankTest, ACrackSurvivesAKillInTheSameFrame) {
    const double before = EarlierRun([&] {
        BootBank();
        const double gems = Gems();
        Bank().AddCurrency(100);
        // Crack takes the index of the level to reach, which must be the one after the current.
        // From index 0, 2 yields nothing and leaves the 100 in place, while 1 pays 100 * 1.5 =
        // 150.
        EXPECT_EQ(Bank().Crack(2), 0);
        EXPECT_EQ(Bank().Crack(1), 150);
        // No frame runs between the crack and the kill, so the gems, the emptied bank and the new
        // level must be saved by the crack itself.
        FileWriter::Flush();
        Kill();
        return gems;
    });
    BootBank();
    EXPECT_EQ(Gems(), before + 150);
    EXPECT_FALSE(Bank().CanCrack());
    EXPECT_EQ(Bank().CurrentMultiplier(), 2);
}

TEST_F(PiggyBankTest, TheMultiplierFollowsTheSavedLevel) {
    struct Case {
        int saved;
        bool growsOn;
        int number;
        float multiplier;
        float next;
    };
    // Saved levels are indices from 0, and -5 is taken as 0. Index 4 lies two past the last, which
    // gives 3 + 2 + 2 = 7 if the bank grows on and 3 if not. Adding one to INT_MAX for the next
    // level would overflow, so it has to come out as the last level.
    for (const Case& test : {Case{-5, true, 1, 1.5f, 2},
                             {2, true, 3, 3, 5},
                             {4, true, 3, 7, 9},
                             {4, false, 3, 3, 3},
                             {INT_MAX, false, 3, 3, 3}}) {
        SCOPED_TRACE(test.saved);
        EarlierRun([&] {
            BootBank();
            auto& persistence = Get<PiggyBankModule>().Persistence();
            persistence.SetData({10, test.saved}, persistence.Filename(), false);
        });
        EarlierRun([&] {
            BootBank(test.growsOn);
            EXPECT_EQ(Bank().CurrentLevelNumber(), test.number);
            EXPECT_EQ(Bank().CurrentMultiplier(), test.multiplier);
            EXPECT_EQ(Bank().NextPiggyBankLevelRewardMultiplier(), test.next);
            Bank().Crack();
            EXPECT_EQ(Bank().CurrentMultiplier(), test.next);
        });
    }
}

TEST_F(PiggyBankTest, ImprovementsMultiplyWhatTheNextLevelsRewardPays) {
    BootBank();
    const auto action = Read<std::shared_ptr<IAction>>(
        Yaml::Parse("{ImprovePiggyBankRewardAction: {piggyBankModule: TestBank, multiplier: 2}}", "test"));
    EXPECT_TRUE(ActionConfig(action.get()).Get()->GetController()->Execute({}));
    Bank().AddCurrency(10);
    const double before = Gems();
    // The bank stands at index 0, so the first reward for level 1 is the one that cracks it: 10 *
    // 1.5 * 2 = 30. Levels 0 and 2 pay nothing, and the second 1 finds the bank there already.
    for (const int level : {0, 2, 1, 1})
        PiggyBankLevelReward(Get<PiggyBankModule>(), level).GetController()->Take();
    EXPECT_EQ(Gems(), before + 30);
    EXPECT_EQ(Bank().CurrentLevelIndex(), 1);
}

TEST_F(PiggyBankTest, TheShippedBankFillsAgainAndAgainAndHasItsPictures) {
    Boot();
    EXPECT_FALSE(Bank().CanCrack());
    int incomes = 0;
    Bank().OnCurrencyChange.Subscribe(nullptr, [&] { ++incomes; });
    for (int level = 0; level < 100; ++level) {
        Get<CurrencyController>("SoftCurrency").Add(1e9);
        Get<GeneratorsModule>().Controller().Generators()[0]->Upgrade();
        RunFrames();
    }
    // More than one income over the 100 upgrades shows that the bank goes on filling, and fewer
    // than 20 that most upgrades bring it nothing.
    EXPECT_GT(incomes, 1);
    EXPECT_LT(incomes, 20);

    for (const PiggyBankLevel* level : Get<PiggyBankModule>().Settings().Levels())
        EXPECT_TRUE(level->Avatar() && level->NoticeIcon() && level->Name().ends_with("{0}")) << level->Key();
}

}
}
