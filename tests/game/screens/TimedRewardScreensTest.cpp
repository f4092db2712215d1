/*
 * Checks the screens that hand out rewards from timed pools: the prize wheel, the boost videos and
 * the prize for watched videos. Each test finds its pool by module name, uses it up through the
 * view, and compares the rewards left with what the screen offers. Several tests try to close a
 * view in the middle of a video or spin, which must have no effect. The last fixture plays across
 * two runs, killing the first to see what was saved.
 */
#include "../shell/ShellTest.h"
#include "framework/core/rules/rewards/RandomReward.h"
#include "framework/production/boost/TemporaryBoostModule.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/screens/boost_videos/TemporaryBoostVideoRewardedScreen.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/spin_wheel/SpinWheelScreen.h"
#include "game/screens/watch_videos/WatchVideoRewardedScreen.h"
#include "game/shell/videos/WatchVideoButton.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/videos/RewardEvents.h"

namespace com::Ostavel::Mirefold {

// Being Tracked itself, the test can own the subscription to the wheel's reward event.
class TimedRewardScreensTest : public ShellTest, public Tracked {
protected:
    static TimerActionRewardedController& Pool(std::string_view name) {
        return Get<TimerActionRewardedModule>(name).Controller();
    }
    // Needs a view whose node holds a video button, as the result of the search is not checked.
    static bool IsOffered(ScreenView& view) { return view.GetNode().GetInChildren<WatchVideoButton>()->Enabled(); }
};

TEST_F(TimedRewardScreensTest, TheWheelStopsOnItsPrizeAndCannotBeLeftOrSpunAgainMeanwhile) {
    int picked = -1;
    RewardEvents::OnSpinWheelTakeReward.Subscribe(this, [&](IRewardController& reward) {
        picked = dynamic_cast<RandomRewardController&>(reward).PickedReward()->Index();
    });
    SpinWheelView& view = The<SpinWheelView>();
    // Extra spins, so that the loop below goes round several times and may meet different prizes.
    Pool("SpinWheelModule").IncrementTotalRewards(5);
    while (Pool("SpinWheelModule").CanTakeReward()) {
        const Node& wheel = *view.Show().GetNode().Find("Stand/Wheel");
        // Cleared before the tap, so that the wait below ends on this spin's prize and not on the
        // one before.
        picked = -1;
        TapWhenReady("\"Spin!\"");
        // Hide, Back and a timer refresh all arrive before the wheel has stopped. None may close
        // the view or offer another spin.
        view.Hide();
        RunUntil([&] { return picked >= 0; });
        player.Back();
        Pool("SpinWheelModule").OnTimerRefresh.Raise();
        ASSERT_TRUE(view.IsVisible());
        EXPECT_FALSE(IsOffered(view));

        RunSeconds(6);
        // The remainder lies between -180 and 180, so a wheel resting at 359.995 gives -0.005 and
        // passes, where a plain modulo would be far off.
        EXPECT_NEAR(std::remainder(wheel.Child(picked).WorldRotation(), 360), 0, 0.01);
        // Prizes whose node name ends in Chest open the card reveal; the others must not.
        EXPECT_EQ(The<OpenCardsPacksView>().IsVisible(), wheel.Child(picked).Name().ends_with("Chest"));
        EXPECT_EQ(Gems().CurrencyValue(), Gems().Currency().Value());
        // Hidden in either case, so that a reveal does not cover the next spin.
        The<OpenCardsPacksView>().Hide();
        RunSeconds(1);
    }
    EXPECT_FALSE(IsOffered(view));

    Pool("SpinWheelModule").IncrementTotalRewards(2);
    // The new spins reach the open view through this event.
    Pool("SpinWheelModule").OnTimerRefresh.Raise();
    EXPECT_TRUE(IsOffered(view));
    player.Back();
    EXPECT_FALSE(view.HasScreen());
}

TEST_F(TimedRewardScreensTest, EachVideoExtendsTheBoostUntilNoneIsLeft) {
    auto& view = The<TemporaryBoostVideoRewardedView>();
    TimerActionRewardedController& videos = Pool("TemporaryBoostVideosModule");
    view.Show();
    player.Until("\"No boost running\"");
    // Runs until the pool is empty. The count is kept from before the video, for the label and for
    // the wait.
    while (const int left = videos.RewardsLeft()) {
        const float endTime = Get<TemporaryBoostModule>().Controller().ActiveBoostEndTime();
        RunSeconds(1);
        // The label shows the videos left out of the total, so 2 left of 3 is tapped as 2/3.
        player.Tap(fmt::format("\"{}/{}\"", left, videos.TotalRewards()));
        view.Hide();
        RunUntil([&] { return videos.RewardsLeft() < left; });
        ASSERT_TRUE(view.IsVisible());
        EXPECT_GT(Get<TemporaryBoostModule>().Controller().ActiveBoostEndTime(), endTime);
        player.Absent("\"No boost running\"");
    }
    player.Expect("\"More is brewing\"");
    EXPECT_FALSE(IsOffered(view));
    EXPECT_EQ(CountLogged("Duplicate component"), 0);

    // Lands one second past the refresh: with a refresh at 500 and the time at 380, the player is
    // away for 121.
    Away(videos.RefreshTime() - Time::Real() + 1);
    RunSeconds(1);
    EXPECT_TRUE(IsOffered(view));
}

TEST_F(TimedRewardScreensTest, ThePrizeForVideosIsPaidOnlyWhenEarned) {
    auto& view = The<WatchVideoRewardedView>();
    TimerActionRewardedController& prizes = Pool("WatchVideoRewardedModule");
    const double before = Gems().CurrencyValue();
    view.Show();
    // Nothing has been earned yet, so this press must leave the pool full.
    TapWhenReady("Panel/Take");
    EXPECT_EQ(prizes.RewardsLeft(), prizes.TotalRewards());
    view.Hide();

    // Enough videos for the whole pool: at 3 videos a prize and 2 prizes, the event is raised 6
    // times.
    for (int video = 0; video < prizes.ActionCompleteValue() * prizes.TotalRewards(); ++video)
        RewardEvents::OnWatchVideoReward.Raise();
    view.Show();
    // Presses once more than there are prizes, to show that the extra press takes nothing.
    for (int press = 0; press <= prizes.TotalRewards(); ++press)
        TapWhenReady("Panel/Take");
    RunSeconds(3);
    EXPECT_EQ(prizes.RewardsLeft(), 0);
    EXPECT_GT(Gems().CurrencyValue(), before);
    EXPECT_EQ(Gems().CurrencyValue(), Gems().Currency().Value());
    player.Expect("\"last prize\"");
}

/// A whole game whose runs spin the wheel.
class KilledWheelTest : public GameTest {
protected:
    // Both runs begin here. Screens opened by the boot are hidden first, so that they do not cover
    // the wheel.
    void Start() {
        BootWholeGame();
        ViewManager::HideAll();
        RunSeconds(1);
    }
    static TimerActionRewardedController& Spins() {
        return Get<TimerActionRewardedModule>("SpinWheelModule").Controller();
    }

    Drive::Player player{clock};
};

// The video that pays for a spin, its count among the videos watched, and the spin with its prize and its count are
// one change. Before, the spin was taken a moment after the video's change had landed, so that a kill in between kept
// the video counted with no spin for it.
TEST_F(KilledWheelTest, AKillAsTheVideoEndsKeepsTheVideoWithItsSpin) {
    // Plain values, because they have to outlive the run that is killed.
    struct Counted {
        int spinsLeft;
        int spun;
        int videos;
    };
    const Counted before = EarlierRun([&] {
        Start();
        Spins().IncrementTotalRewards(1);
        Handle<SpinWheelView>(Scenes::Find<SpinWheelView>())->Show();
        player.Until("\"Spin!\"", 30);
        // Counted before the tap and after the added spin, so the next run must differ by exactly
        // one in each number.
        const Counted counted{Spins().RewardsLeft(), GameStateManager::TotalWheelSpined(),
                              GameStateManager::TotalRewardedAdsCompleted()};
        player.Tap("\"Spin!\"");
        // Stops as soon as the video is counted and kills the run there, without waiting for the
        // wheel to come to rest.
        RunUntil([&] { return GameStateManager::TotalRewardedAdsCompleted() > counted.videos; }, 60);
        Kill();
        return counted;
    });
    Start();
    EXPECT_EQ(GameStateManager::TotalRewardedAdsCompleted(), before.videos + 1);
    EXPECT_EQ(GameStateManager::TotalWheelSpined(), before.spun + 1);
    EXPECT_EQ(Spins().RewardsLeft(), before.spinsLeft - 1);
}

}
