/*
 * Checks shops that earn in cycles: upgrades, milestones, pay for time away, saves, conditions and
 * improvements. A case may write a save first, then calls Start to boot a scene of two shops with
 * round numbers, moves the simulated clock with RunSeconds or Away, and compares coins. Code
 * inside EarlierRun plays a former session, whose files the next Start reads back. Buying and
 * collecting use the same currency, so a cost shows up as a negative balance. The last case leaves
 * this fixture and boots the shipped content instead.
 */
#include "engine/localization/Localization.h"
#include "framework/core/rules/IAction.h"
#include "framework/core/rules/IDynamicValue.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/generators/rules/TimeJumpReward.h"
#include "support/GameTest.h"
#include "support/Rules.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using namespace std::string_literals;

/// Triples all power while the scene loads, as expansions and cards do.
class Tripler : public Module {
    void RunInit(Callback callback) override {
        // False makes the factor a lasting one, which also counts in the pay for time away; a
        // factor added with true is temporary and left out there. The call needs the generators
        // module, which is why Start lists later modules after Works.
        ModulesManager::Get<GeneratorsModule>()->Controller().AddGlobalPowerMultiplier(3, false);
        callback();
    }
};

/// A mill, with cycles of 10 s, that collects by itself from level 5, and a well, with cycles of 2 s, that never does.
/// Both pay 10 a level.
class Tower : public GameTest {
protected:
    // Registers the type before booting, since the scene text names Tripler. The names in
    // laterModules are pasted into the module list behind Works, so "Triple" gives [Economy,
    // Works, Triple].
    void Start(const std::string& laterModules = "") {
        Types::Register<Tripler>();
        BootWith(R"(
Mill:
  GeneratorModel:
    nameTerm: Generator_Bakery_Name
    rateEquation: 10
    powerEquation: {LinearEquation: {levelMultiplier: 10}}
    upgradeCostEquation: {GeneratorCostEquation: {startingCost: 10, factorMultCost: 1.5}}
    maxLevelsUpgradeEquation: {GeneratorMaxUpgradeEquation: {startingCost: 10, factorMultCost: 1.5}}
    autoCollectCondition: {GeneratorLevelCondition: {generatorsModule: Works, generator: Mill, levelNeededEquation: 5}}
Well: {use: Mill, GeneratorModel: {rateEquation: 2, autoCollectCondition: ~}}
Triple: {Tripler: {}}
Works:
  GeneratorsModule:
    settings:
      GeneratorsSettings:
        generators: [Mill, Well]
        purchaseCurrency: SoftCurrency
        collectCurrency: SoftCurrency
        rateMultiplierEquation: {IntFloatDictionaryEquation: {intFloatPairings: {25: 0.5, 50: 0.25}}}
        powerMultiplierEquation: {IntFloatDictionaryEquation: {intFloatPairings: {10: 2, 25: 3}}}
        maxRate: 0.5
        constantRate: 1
        useRemoteConfig: true
        remoteConfig: RemoteConfig
TestSceneModules: {ModulesManager: {modules: [Economy, Works, )" +
                 laterModules + "]}}");
    }

    // Puts down a save made secondsAgo before the simulated present; a negative value puts it in
    // the future. Entries follow the order of the generators list, so the mill's comes first, and
    // begin with the level and the seconds left of the cycle.
    void WriteSave(double secondsAgo, std::vector<GeneratorData> list) {
        const double now = DateTime::FromUnixTime(clock.UnixTime()).Timestamp();
        WriteFile("Works_1.gd", EncodeRecord(GeneratorsSaveData{now - secondsAgo, std::move(list)}));
    }
    // Returns before the new scene is ready. Call RunUntilActive before relying on its modules;
    // until then actions refuse to run.
    static void Reload() { ScenesManager::ReloadScene(); }

    static GeneratorsModule& Works() { return Get<GeneratorsModule>("Works"); }
    // The shops are looked up at every call, so these helpers still give the current ones after a
    // reload. The indexes follow the order of the generators in the settings.
    static Generator& Mill() { return *Works().Controller().Generators()[0]; }
    static Generator& Well() { return *Works().Controller().Generators()[1]; }
    static double Coins() { return Works().CollectCurrency()->FrameCurrencyValue(); }

    // Raises a shop by paid upgrades, so milestones are passed as in play, and then wipes the
    // coins, both the cost and whatever was earned before. The balance may go below zero on the
    // way, since Upgrade goes ahead without the money. A shop already at the level or above it
    // skips the loop, so the unsigned difference cannot wrap.
    static void UpgradeTo(Generator& generator, std::uint32_t level) {
        while (generator.Level() < level) {
            generator.SetNextUpgradeLevels(level - generator.Level());
            generator.Upgrade();
        }
        Works().CollectCurrency()->Set(0);
    }
};

TEST_F(Tower, AShopHoldsOneCycleUntilItCollectsByItself) {
    Start();
    Mill().Upgrade();
    EXPECT_EQ(Coins(), -10);
    // Two and a half cycles pass, but the first one is still held, so 10 is stored and not 20.
    RunSeconds(25);
    EXPECT_EQ(Mill().CurrencyStored(), 10);
    Mill().Collect();
    EXPECT_EQ(Coins(), 0);
    // Collecting starts a full cycle; the time that went by while the first was held does not
    // shorten it.
    EXPECT_EQ(Mill().NextGenerationTimeLeft(), 10);

    RunSeconds(10.1);
    // The cycle that is held when level 5 switches on automatic collection is paid at its old
    // worth of 10, not at 50. Two cycles at level 5 follow: 10 + 2 * 50 = 110.
    Mill().SetLevel(5);
    EXPECT_TRUE(Mill().AutoCollect());
    EXPECT_EQ(Coins(), 10);
    RunSeconds(20.1);
    EXPECT_EQ(Coins(), 110);
    EXPECT_EQ(Well().CurrencyStored(), 0);
}

TEST_F(Tower, AHeldCycleIsWorthWhatItMadeAfterARestartToo) {
    // The well holds a cycle of its first level, tripled, and is then raised to 10, where it makes twenty times that.
    const double held = EarlierRun([&] {
        Start("Triple");
        Well().Upgrade();
        RunSeconds(3);
        UpgradeTo(Well(), 10);
        return Well().CurrencyStored();
    });
    EXPECT_EQ(held, 30);
    Away(600);
    Start("Triple");
    ASSERT_EQ(Well().Level(), 10u);
    // Ten levels make 100, doubled by the milestone at 10 and tripled by the extra module. The
    // held amount has to be in the save itself, because working it out again from the level would
    // turn 30 into 600.
    EXPECT_EQ(Well().Power(), 600);
    EXPECT_EQ(Well().CurrencyStored(), held);
    const double before = Coins();
    Well().Collect();
    EXPECT_EQ(Coins() - before, held);
}

TEST_F(Tower, AnUpgradePassesMilestonesInOrder) {
    Start();
    UpgradeTo(Mill(), 5);
    // Money for far more still stops at the next milestone, level 10, five levels on. With 200,
    // the next levels cost 10 * 1.5^5 = 75.9 and 113.9, together 189.8, and a third at 170.9 is
    // out of reach.
    EXPECT_EQ(Mill().GetNextUpgradeLevels(1e9), 5u);
    EXPECT_EQ(Mill().GetNextUpgradeLevels(200), 2u);
    EXPECT_EQ(Mill().GetNextUpgradeLevels(0), 0u);

    std::string events;
    Mill().OnBeforeUpgrade.Subscribe(nullptr, [&](auto levels, auto) { events += fmt::format("before {} ", levels); });
    Mill().OnLevelRateMultiplierChange.Subscribe(nullptr, [&] { events += "rate "; });
    Mill().OnLevelPowerMultiplierChange.Subscribe(nullptr, [&] { events += "power "; });
    Mill().OnLevelChange.Subscribe(nullptr, [&](auto levels) { events += fmt::format("gained {}", levels); });
    // Goes from level 5 to 30 in one step, past the power milestones at 10 and 25 and the rate
    // milestone at 25. Power becomes 300 * 2 * 3 = 1800 and the cycle halves from 10 s to 5 s. Two
    // power milestones are passed, yet their event is raised once.
    Mill().SetNextUpgradeLevels(25);
    EXPECT_EQ(Mill().NextLevelPower(), 300 * 6);
    Mill().Upgrade();
    EXPECT_EQ(Mill().Power(), 300 * 6);
    EXPECT_EQ(Mill().NextGenerationTimeLeft(), 5);
    EXPECT_EQ(Mill().CurrentPowerMultiplier(), (Milestone<double>{25, 3}));
    // A default Milestone means that there is no further one, as 25 is the last for power.
    EXPECT_EQ(Mill().NextPowerMultiplier(), Milestone<double>());
    EXPECT_EQ(Mill().NextRateMultiplier(), (Milestone<float>{50, 0.25f}));

    // The restart comes before the comparison, so the string also shows that it raises none of
    // these four events. The next power of 10 shows that the step of 25 levels is forgotten too.
    Works().Controller().Restart();
    EXPECT_EQ(events, "before 25 rate power gained 25");
    EXPECT_EQ(Works().Controller().TotalPowerPerSecond(), 0);
    EXPECT_EQ(Mill().NextLevelPower(), 10);
}

TEST_F(Tower, IncomeDoesNotDependOnTheWayToALevel) {
    Start();
    UpgradeTo(Mill(), 60);
    UpgradeTo(Well(), 5);
    // Looking at a step that would reach the fixed cycle must leave no trace.
    Well().SetNextUpgradeLevels(100);
    UpgradeTo(Well(), 6);
    EXPECT_EQ(Well().Power(), 60);

    // This one completes a global rate milestone, which also puts the well on the fixed cycle.
    UpgradeTo(Well(), 25);
    // Milestones count a second time, for both shops, once the lowest shop has reached them. With
    // the well at 25 and the mill at 60, that gives a global power factor of 2 * 3 and a global
    // rate factor of 0.5.
    EXPECT_EQ(Works().Progression().GlobalPowerMultiplier(), 6);
    // The well's own cycle would be 2 * 0.5 * 0.5 = 0.5 s. That reaches maxRate, so it runs on the
    // constantRate of 1 s, and its power is divided by the 0.5 s to keep the income per second:
    // 9000 / 0.5 = 18000.
    EXPECT_EQ(Well().ActualRate(), 1);
    EXPECT_EQ(Well().Power(), 250 * 6 * 6 / 0.5);
    const double income = Works().Controller().TotalPowerPerSecond();
    // The mill stays off the fixed cycle with 10 * 0.5 * 0.25 * 0.5 = 0.625 s, which makes 34560 a
    // second. The well's power needs no division, as its cycle lasts 1 s.
    EXPECT_EQ(income, Well().Power() + 600 * 6 * 6 / 0.625);

    Reload();
    RunUntilActive();
    EXPECT_EQ(Works().Controller().TotalPowerPerSecond(), income);
}

TEST_F(Tower, TimeAwayPaysWholeCyclesUpToTheCap) {
    WriteSave(100000, {{5, 5}, {1, 1}});
    Start("Triple");
    // The absence of 100000 s is cut to 86400 s, which is 8640 cycles of the mill at 50 * 3 = 150.
    // The margin is one cycle, for the one that was already under way.
    EXPECT_NEAR(Coins(), 8640 * 150, 150);
    EXPECT_EQ(Well().CurrencyStored(), 30) << "a held cycle is worth what the shop shows";

    Works().CollectCurrency()->Set(0);
    Works().Controller().AddGlobalPowerMultiplier(7, true);
    Works().Offline().ImproveOfflineRewardMultiplier(2);
    Works().Offline().OnBeforeOfflineRewardEarn.Subscribe(nullptr, [](float, double& reward) { reward += 500; });
    Mill().SetNextGenerationTimeLeft(6);
    Away(95);
    // The temporary factor of 7 is left out, so a cycle still counts 150. The subscriber's 500
    // goes in before the doubling: (1500 + 500) * 2 = 4000, where adding it afterwards would give
    // 3500.
    EXPECT_DOUBLE_EQ(Coins(), (10 * 150 + 500) * 2);
}

TEST_F(Tower, TimeAwayIsPaidOnceWhenItsSavesAreCutShort) {
    WriteSave(100000, {{5, 5}, {1, 1}});
    const double paid = EarlierRun([&] {
        // The shops' file cannot be written, as when a kill falls between the coins and the time they were paid to.
        Files::FailWritesOf(dataFolder / "Works_1.gd", EIO);
        Start("Triple");
        Kill();
        return Coins();
    });
    Start("Triple");
    // Rules out that both runs agree simply because nothing was paid. If the coins alone had been
    // saved, the second start would pay the same absence on top of them, for twice as much.
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Coins(), paid);
}

TEST_F(Tower, AShopsLevelAndWhatItCostLandTogether) {
    EarlierRun([&] {
        Start();
        Works().CollectCurrency()->Set(100);
        // Puts a known balance on disk before writes begin to fail. The upgrade costs 10, so
        // finding 90 later would mean that a level was paid for and lost.
        Works().CollectCurrency()->Context()->Persistence().Save();
        // The shops' file cannot be written, as when a kill falls between the level's save and its cost's.
        Files::FailWritesOf(dataFolder / "Works_1.gd", EIO);
        Mill().Upgrade();
        // Longer than the second for which a level's save waits, so the failing write is tried
        // before the kill.
        RunSeconds(3);
        Kill();
        return 0;
    });
    Start();
    EXPECT_EQ(Mill().Level(), 0);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(Tower, APauseLandsAShopsLevelAndWhatItCostTogether) {
    EarlierRun([&] {
        Start();
        Works().CollectCurrency()->Set(100);
        Works().CollectCurrency()->Context()->Persistence().Save();
        Files::FailWritesOf(dataFolder / "Works_1.gd", EIO);
        Mill().Upgrade();
        // Within the second that the level's save waits: the pause writes it and the coins, as a quit does.
        Application::Pause();
        Kill();
        return 0;
    });
    Start();
    EXPECT_EQ(Mill().Level(), 0);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(Tower, TimePlayedIsNotPaidAgainAfterASceneChange) {
    WriteSave(0, {{5, 10}});
    Start();
    // Six cycles of 50 end within 65 s. One more may end around the reload, hence the margin of
    // 50; paying the played minute again would add about 300.
    RunSeconds(65);
    const double earned = Coins();
    Reload();
    RunUntilActive();
    EXPECT_LE(Coins(), earned + 50);
}

TEST_F(Tower, TheRemoteConfigurationOverridesOfflineValues) {
    // The keys start with the module's name. The limit of 100 s is obeyed, while the multiplier,
    // which is not a number, is passed over: ten cycles of 50 make 500.
    SetRemoteConfig(R"({"Works_MaxOfflineTime": "100", "Works_OfflineMultiplier": "lots"})");
    WriteSave(5000, {{5, 1}});
    Start();
    EXPECT_EQ(Coins(), 500);
}

TEST_F(Tower, AClockSetBackStallsNothing) {
    // The save lies 50000 s ahead, so the absence pays nothing. The cycle still runs on from its
    // saved 4 s and then pays the 50 of level 5.
    WriteSave(-50000, {{5, 4}});
    Start();
    EXPECT_EQ(Coins(), 0);
    RunSeconds(4);
    EXPECT_EQ(Coins(), 50);
}

TEST_F(Tower, TimeAwayCountsFromTheLatestMomentSeenAndNotFromAClockSetBack) {
    // How long ago the last save says it was, and how far ahead of now the next save puts the moment it counts from.
    const std::pair<double, double> cases[] = {{-50000, 50000}, {-1e308, 0}, {-1e10, 0}};
    for (const auto& [secondsAgo, ahead] : cases) {
        const double saved = EarlierRun([&] {
            WriteSave(secondsAgo, {{5, 4}});
            Start();
            EXPECT_EQ(Coins(), 0);
            Works().Persistence().Save();
            return Works().Persistence().Data().saveTimestamp - DateTime::FromUnixTime(clock.UnixTime()).Timestamp();
        });
        EXPECT_NEAR(saved, ahead, 1) << secondsAgo << " s ago";
    }
}

TEST_F(Tower, AClockResetTo1970PaysOnlyTheTimeThatPassed) {
    WriteSave(0, {{5, 4}});
    const double rightNow = clock.UnixTime();
    // A device that has lost its time starts again at 1970.
    EarlierRun([&] {
        // This session must carry the later moment of the save forward. Had it recorded its own
        // time, the next start would count decades of absence instead of one hour.
        clock.SetUnixTime(0);
        Start();
        EXPECT_EQ(Coins(), 0);
    });
    clock.SetUnixTime(rightNow + 3600);
    Start();
    EXPECT_NEAR(Works().Persistence().TimeSinceLastSave(), 3600, 60);
}

TEST_F(Tower, AHostileSaveLoads) {
    // The save has a time that is no number, a mill with an extreme level and no usable time left,
    // a well whose time ran out long ago, and a third entry for which there is no shop.
    WriteSave(std::nan(""), {{NoMilestone, std::nanf("")}, {3, -1e30f}, {7, 0}});
    Start();
    Works().Controller().SetMaxUpgradeLevelsAsMaxLevel(1e308);
    Mill().Upgrade();
    RunFrames();
    // The upgrade must leave this level where it is and not wrap round to a low one.
    EXPECT_EQ(Mill().Level(), NoMilestone);
    // However long the time is past, the well holds one cycle, worth 30 at level 3.
    EXPECT_EQ(Well().CurrencyStored(), 30);
    EXPECT_TRUE(std::isfinite(Mill().NextGenerationTimeLeft()));
}

TEST_F(Tower, TheSaveHoldsEachLevelTimeLeftAndHeldCycle) {
    // An older save, without held cycles: the well's is found held at its level's worth.
    WriteFile("Works_1.gd", "\x92\x00\x92\xc0\x92\xcd\x01\x2c\x00"s);
    Start();
    Away(1);
    const Bytes saved = ReadFile("Works_1.gd");
    EXPECT_EQ(saved.substr(0, 2), "\x92\xcb");
    EXPECT_EQ(saved.substr(10, 27), "\x92\x93\x00\xca\0\0\0\0\xcb\0\0\0\0\0\0\0\0\x93\xcd\x01\x2c\xca\0\0\0\0\xcb"s);
    const auto record = DecodeRecord<GeneratorsSaveData>(saved);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->list.at(1).currencyStored, Well().CurrencyStored());
    EXPECT_GT(Well().CurrencyStored(), 0);
}

TEST_F(Tower, ConditionsCountLevelsAndIncome) {
    Start();
    Watched level("GeneratorLevelCondition: {generatorsModule: Works, generator: Well, levelNeededEquation: 4}");
    Watched mill("GeneratorUpgradeCondition: {generatorsModule: Works, generator: Mill, upgradesNeededEquation: 5}");
    Watched any("GeneratorUpgradeCondition: {generatorsModule: Works, upgradesNeededEquation: 5}");
    Watched income("IncomePerSecondCondition: {generatorsModule: Works, incomePerSecondEquation: 30, "
                   "discardTemporaryBoost: true}");
    const auto value = Stored<IDynamicValue>("IncomePerSecondDynamicValue: {generatorsModule: Works, "
                                             "valueEquation: {LinearEquation: {levelMultiplier: 1}}}")
                           ->GetController();
    double changes = 0;
    value->OnValueChange.Subscribe(nullptr, [&](double change) { changes += change; });
    // The chain goes on only while the calls return false, so all four conditions are started
    // exactly when this check passes.
    EXPECT_FALSE(level->Start() || mill->Start() || any->Start() || income->Start());

    Mill().SetLevel(2);
    Well().SetLevel(4);
    Works().Controller().AddGlobalPowerMultiplier(2, true);
    // P stands for progress and C for completion. The well's jump to 4 is one step, which
    // completes its condition; the one without a generator adds both shops up, 2 + 4, and so moves
    // twice before it is complete.
    EXPECT_EQ(level.TakeEvents() + " " + mill.TakeEvents() + " " + any.TakeEvents(), "PC P PPC");
    // The mill makes 20 in 10 s and the well 40 in 2 s, together 22 a second. This condition
    // discards the temporary factor of 2, while the dynamic value includes it and shows 44.
    EXPECT_EQ(income->Progress(), 22);
    EXPECT_EQ(value->Value(), 44);
    EXPECT_EQ(changes, 44);

    Works().Controller().Restart();
    // The upgrades already counted stay counted, although the restart takes the levels away.
    EXPECT_EQ(mill->Progress(), 2);
    EXPECT_EQ(mill->Description(), "Upgrade the Bakery 5 times");
    Localization::SetCurrentLanguage("Spanish");
    EXPECT_EQ(level->Description(), "Sube la Panadería al nivel 4");

    ConditionConfig holder(
        Authored<ICondition>("IncomePerSecondCondition: {generatorsModule: ~, incomePerSecondEquation: 0}"));
    // Without a module the condition does not start as complete, even though it asks for an income
    // of 0.
    EXPECT_FALSE(holder.Get()->GetController()->Start());
    // New text in the holder must be read again at the next Get, not answered with the condition
    // built before.
    holder.data = "{}";
    EXPECT_THROW(holder.Get(), DataError) << "it has no equation";
}

TEST_F(Tower, ImprovementsAddUpInTheirController) {
    Start();
    Mill().SetLevel(1);
    const auto action = [](const std::string& type, const std::string& fields) {
        return Stored<IAction>(type + ": {generatorsModule: Works, " + fields + "}")->GetController();
    };
    const auto income = action("ImproveGeneratorsIncomeAction", "multiplierEquation: 0.25");
    const auto rate = action("ImproveGeneratorsRateAction", "improveFactorEquation: 0.1");
    const auto cost = action("ImproveGeneratorsUpgradeCostAction", "improveFactorEquation: 0.25");
    const auto offline = action("ImproveOfflineRewardAction", "multiplierEquation: 1.5");
    const auto longer = action("OfflineTimeIncrementAction", "increment: 3600");
    // The second call goes from level 8 to 12 and adds 4 * 0.25 to the 8 * 0.25 of the first. That
    // makes a factor of 3 and a power of 30; multiplying the parts would give another result.
    income->Execute({8, 0});
    income->Execute({12, 8});
    for (const auto& twice : {rate, cost, offline, longer})
        EXPECT_TRUE(twice->Execute({}) && twice->Execute({}));

    EXPECT_DOUBLE_EQ(Mill().Power(), 30);
    // Two tenths come off together: 10 * (1 - 0.2) = 8, not 10 * 0.9 * 0.9 = 8.1. The cycle under
    // way is shortened as well.
    EXPECT_FLOAT_EQ(Mill().Rate(), 8);
    EXPECT_FLOAT_EQ(Mill().NextGenerationTimeLeft(), 8);
    // The second level costs 15, and two quarters off leave half. Taking them one after the other
    // would leave 8.44.
    EXPECT_NEAR(Mill().UpgradeCost(), 7.5, 1e-5);
    EXPECT_EQ(Works().Offline().OfflineRewardMultiplier(), 3);
    EXPECT_EQ(Works().Offline().MaxOfflineTime(), 86400 + 7200);

    const auto restart = action("RestartGeneratorsAction", "");
    EXPECT_TRUE(restart->Execute({}));
    Reload();
    // Both actions must report failure while the scene is still loading. The restart made before
    // the reload is nevertheless kept, as the level below shows.
    EXPECT_FALSE(restart->Execute({}) || income->Execute({}));
    RunUntilActive();
    EXPECT_EQ(Mill().Level(), 0u);
}

TEST_F(Tower, ATimeJumpPaysTheIncomeOfItsSeconds) {
    Start();
    const auto hour = Stored<TimeJumpReward>("TimeJumpReward: {generatorsModule: Works, time: 3600}");
    // The mill's first level would make 10 in 10 s, so an hour is worth 3600 and not nothing.
    EXPECT_EQ(hour->GetReward(), 3600) << "with no income, that of the first shop's first level";
    Well().SetLevel(1);
    TimeJumpRewardController controller(*hour);
    controller.Take(2);
    // The well makes 10 in 2 s, or 5 a second, and taking the reward twice covers 7200 s. The
    // value reported covers both, and SetLevel costs nothing, so the balance is the same amount.
    EXPECT_EQ(controller.RewardValue(), 5 * 7200);
    EXPECT_EQ(Coins(), 5 * 7200);
}

TEST_F(GameTest, TheShippedShopsFitTheOpeningAndTheNumberRange) {
    Boot();
    const GeneratorsModule& module = Get<GeneratorsModule>();
    Generator& bakery = *module.Controller().Generators().front();
    EXPECT_LT(module.PurchaseCurrency()->Value(), bakery.UpgradeCost());
    bakery.Upgrade();
    // Five cycles of the first level must pay for the second one.
    EXPECT_EQ(std::ceil(bakery.UpgradeCost() / bakery.Power()), 5);
    EXPECT_FALSE(bakery.AutoCollect());

    for (const auto& shop : module.Controller().Generators()) {
        EXPECT_EQ(shop->Model().PowerEquation().Calc(0), 0) << shop->Model().Key();
        shop->SetLevel(module.Settings().LastPowerMultiplierLevel());
        // At these high prices, one percent more than the next level costs must still buy exactly
        // one level; an overflow or a loss of precision in the sum of prices would show here as
        // another count.
        EXPECT_EQ(shop->GetMaxUpgradeLevels(shop->UpgradeCost() * 1.01), 1u) << shop->Model().Key();
    }
    EXPECT_TRUE(std::isfinite(module.Controller().TotalPowerPerSecond()));
}

}
}
