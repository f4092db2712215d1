/*
 * Checks a pool of timed rewards: how taking, refilling, watching videos and adding places change
 * what is left, and how that survives time away, scene reloads and restarts. Tests start the pool
 * with a few settings of their own, act on it through small helpers, and compare the counts and
 * the next refresh time. A run that ends in EarlierRun leaves its saved state for the next
 * BootPool to restore.
 */
#include "framework/core/time/TimeHelper.h"
#include "framework/production/economy/CurrencyController.h"
#include "framework/services/ads/IAdsProvider.h"
#include "framework/services/timed_rewards/IncrementTimerActionsAction.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

class TimedRewardsTest : public GameTest {
protected:
    /// A pool of five, refilled every 100 seconds, of 10 gems each.
    void BootPool(const std::string& fields) {
        // Own is laid over Base, so a test passes only the settings that differ from the common
        // pool.
        BootWith(R"(
TestSceneModules: {ModulesManager: {downloaders: [RemoteConfig], modules: [Economy, AdsModule, Pool]}}
Pool: {TimerActionRewardedModule: {settings: Own}}
Base:
  use: TimedReward
  with: {pool: 5, refill: 100}
  TimerActionRewardedSettings: {reward: {CurrencyReward: {currency: HardCurrency, currencyValue: 10}}}
Own: {use: Base, TimerActionRewardedSettings: {)" +
                 fields + "}}");
    }
    static TimerActionRewardedController& Pool() { return Get<TimerActionRewardedModule>().Controller(); }
    static double Gems() { return Get<CurrencyController>("HardCurrency").FrameCurrencyValue(); }
    static void Take(int times) {
        while (times-- > 0)
            Pool().TakeReward();
    }
    static void Watch(int videos) {
        while (videos-- > 0)
            IAdsProvider::OnRewardedAdClose.Raise(true);
    }
    void Pass(double seconds) {
        Away(seconds);
        // Time away is only noticed once the game runs again, so a few frames follow before
        // anything is checked.
        RunSeconds(0.2);
    }
    void Reload() {
        ScenesManager::ReloadScene();
        RunFrames(2);
        RunUntilActive();
    }

    const std::string twoVideos =
        "actionCondition: {CompleteRewardedAdsCondition: {adsModule: AdsModule, adsNeededEquation: 2}}";
};

TEST_F(TimedRewardsTest, TheTimerRunsOnlyWhileThereIsRoom) {
    BootPool("");
    EXPECT_FALSE(HasFile("Pool_1.gd"));
    Pass(150);
    const double gems = Gems();
    Pool().TakeReward(false, 2);
    Pool().TakeReward(true);
    // The first call pays twice, 20 gems, for one place. The second pays 10 and uses no place, so
    // 5 becomes 4.
    EXPECT_EQ(Gems() - gems, 30);
    EXPECT_EQ(Pool().RewardsLeft(), 4);
    // The 150 seconds spent with a full pool do not count: the full 100 start with the first place
    // taken.
    EXPECT_NEAR(Pool().RefreshTime() - Time::Real(), 100, 0.01);
    Pass(101);
    EXPECT_EQ(Pool().RewardsLeft(), 5);
    // The pool is full again, so no new period has begun and the refresh time stays in the past.
    EXPECT_LT(Pool().RefreshTime(), Time::Real());
}

TEST_F(TimedRewardsTest, EachPeriodAwayBringsOneBack) {
    EarlierRun([&] {
        BootPool("");
        Take(4);
    });
    Away(330);
    BootPool("");
    // Four taken from five leave 1. The 330 seconds away hold three whole periods, which give 4,
    // and the 30 left over bring the next refresh to 70 seconds.
    EXPECT_EQ(Pool().RewardsLeft(), 4);
    EXPECT_NEAR(Pool().RefreshTime() - Time::Real(), 70, 2);
}

TEST_F(TimedRewardsTest, AnEndlessTimerGoesOnAfterAFullPoolIsRestored) {
    EarlierRun([&] {
        BootPool("restartTimerMode: Always");
        // This pays a reward without using a place, so the pool is still full when it is saved.
        Pool().TakeReward(true);
    });
    Away(250);
    BootPool("restartTimerMode: Always");
    Take(1);
    // After 250 seconds away the endless timer has 50 left. 55 seconds therefore refill the place
    // just taken, where a timer started by the taking would need 100.
    Pass(55);
    EXPECT_EQ(Pool().RewardsLeft(), 5);
}

TEST_F(TimedRewardsTest, ARestoredActionCountsEachVideoOnce) {
    BootPool(twoVideos);
    EXPECT_FALSE(Pool().CanTakeReward());
    Watch(3);
    Reload();
    EXPECT_TRUE(Pool().CanTakeReward());
    Take(1);
    Watch(1);
    // The third video above was surplus and is not kept. One video after the taking must count as
    // 1; an action that listened twice after the reload would show 2.
    EXPECT_EQ(Pool().ActionProgress(), 1);
    EXPECT_FALSE(Pool().CanTakeReward());
}

TEST_F(TimedRewardsTest, SurplusVideosCarryOverUntilARefill) {
    BootPool(twoVideos + ", maxRewards: 2, accumulateActionProgress: true, refreshActionProgress: true");
    Watch(3);
    Take(1);
    // Three videos less the two spent on the reward leave one.
    EXPECT_EQ(Pool().ActionProgress(), 1);
    Watch(4);
    // 1 + 4 would be 5, but progress stops at what the remaining reward can use.
    EXPECT_EQ(Pool().ActionProgress(), 2) << "one action for the one reward left";
    Pass(101);
    EXPECT_EQ(Pool().ActionProgress(), 0);
    EXPECT_FALSE(Pool().CanTakeReward());
}

TEST_F(TimedRewardsTest, AnIncrementStopsAtTheLargestCount) {
    constexpr int most = std::numeric_limits<int>::max();
    EarlierRun([&] {
        BootPool("");
        auto& persistence = Get<TimerActionRewardedModule>().Persistence();
        // The refresh lies an hour ahead, so no refill comes due while the test runs.
        persistence.SetData({.rewardsLeft = most, .refreshTimestamp = TimeHelper::GetTimestamp() + 3600},
                            persistence.Filename(), false);
        Kill();
    });
    BootPool("");
    ASSERT_EQ(Pool().RewardsLeft(), most);
    Pool().IncrementTotalRewards(2);
    EXPECT_EQ(Pool().RewardsLeft(), most);
    // The count left is already at its limit, yet the total still grows, from 5 to 7.
    EXPECT_EQ(Pool().TotalRewards(), 7);
}

TEST_F(TimedRewardsTest, AnIncrementFillsItsPlacesOnlyDuringPlay) {
    BootPool("");
    const auto authored = Read<std::shared_ptr<IAction>>(
        Yaml::Parse("IncrementTimerActionsAction: {timerActionRewardedModule: Pool, increment: 2}", "test"));
    const auto widen = ActionConfig(authored.get()).Get()->GetController();
    EXPECT_TRUE(widen->Execute({}));
    EXPECT_EQ(Pool().RewardsLeft(), 7);
    Take(1);

    ScenesManager::ReloadScene();
    // The reload has begun but no frame has run, so the pool is not ready and the action reports
    // failure.
    EXPECT_FALSE(widen->Execute({}));
    // During initialisation the increment adds places without filling them. The total starts again
    // from 5 and becomes 7, while the restored 6 rewards stay 6.
    Get<TimerActionRewardedModule>("Pool").OnInitialize.Subscribe(nullptr, [&] { widen->Execute({}); });
    RunFrames(2);
    RunUntilActive();
    EXPECT_EQ(Pool().TotalRewards(), 7);
    EXPECT_EQ(Pool().RewardsLeft(), 6);
}

TEST_F(TimedRewardsTest, ARemoteDocumentAppliesWholeOrNotAtAll) {
    // The document sits inside the outer one as text, hence the escaped quotes. It is set before
    // the start, so the pool begins with 3 places and not 5.
    SetRemoteConfig(R"({"PoolSettings": "{\"maxActions\": 3}"})");
    BootPool("");
    EXPECT_EQ(Pool().TotalRewards(), 3);

    TimerActionRewardedSettings& settings = Get<TimerActionRewardedModule>().Settings();
    const std::string whole = ToJson(TimerActionRewardedConfig(settings));
    // The second text has a readable maxActions of 9 but an unknown timer type. The limit must
    // stay 3, which shows that nothing is applied until the whole text has been read.
    for (const char* broken : {"{", R"({"maxActions": 9, "timerConfig": {"type": "Nothing", "data": "{}"}})"}) {
        settings.FromJson(broken);
        EXPECT_EQ(settings.MaxRewards(), 3);
    }
    // An empty object is a valid document, so it does apply, and the limit it leaves out becomes
    // 0.
    settings.FromJson("{}");
    EXPECT_EQ(settings.MaxRewards(), 0);
    const auto authoredReward = settings.Reward();
    settings.FromJson(whole);
    EXPECT_EQ(settings.MaxRewards(), 3);
    // Applying the whole document builds a new reward object and does not keep the one held
    // before.
    EXPECT_NE(settings.Reward(), authoredReward);
}

}
}
