/*
 * Runs rewarded and interstitial adverts through their endings, then the button and the bar that
 * pay for watching. The fixture logs what AdView announces in events and what the caller is told
 * in answers, two records that may disagree: a failed load is announced as failed and can still
 * pay. Muting, freezing and asset unloading are checked around each rewarded ending, since a video
 * has to leave the game as it found it. Faults are set by name before a request, and the clock is
 * moved on to pass waiting times.
 */
#include "ShellTest.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Slider.h"
#include "framework/core/modules/ModulesManager.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/shell/videos/AdView.h"
#include "game/shell/videos/WatchVideoButton.h"
#include "game/shell/videos/WatchVideoRewardedWidget.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/player/GameStateModule.h"
#include "game/state/videos/RewardEvents.h"

namespace com::Ostavel::Mirefold {

using testing::ElementsAre;

class VideosTest : public ShellTest, public Tracked {
protected:
    VideosTest() {
        AdView::OnAdCompleted.Subscribe(this, [this](const std::string& key, std::string_view type, bool rewarded) {
            events.push_back(fmt::format("{} {} {}", key, type, rewarded));
        });
        AdView::OnAdFail.Subscribe(
            this, [this](const std::string& key, std::string_view) { events.push_back(key + " failed"); });
        // A probe for IsFrozen: the count grows only while the game's updates run.
        Routines::Every(this, 0.01, [this] { ++ticks; });
        ModulesManager::OnUnloadUnusedAssets.Subscribe(this, [this] { ++unloads; });
    }

    // Appends each answer, so a request answered twice shows up as an extra entry.
    void Request(const std::string& key) {
        The<AdView>().ShowRewardedAd(key, [this](bool rewarded) { answers.push_back(rewarded); });
    }
    // Waits for the exact count, then runs some frames so that whatever the answer set off has
    // begun.
    void AwaitAnswers(size_t count) {
        RunUntil([&] { return answers.size() == count; }, 30);
        RunFrames();
    }
    bool IsMuted() { return Get<AudioMixer>("Mixer").Parameter(AudioMixer::MasterVolume) == AudioMixer::Silence; }
    // Runs frames to find out, so game time may pass with each call. The update manager's flag and
    // the tick count must agree, or the test fails here.
    bool IsFrozen() {
        const bool isUpdating = UpdateManager::Instance()->IsComponentEnabled();
        const int before = ticks;
        RunFrames();
        EXPECT_EQ(ticks > before, isUpdating);
        return !isUpdating;
    }

    std::vector<std::string> events;
    std::vector<bool> answers;
    int ticks = 0;
    int unloads = 0;
};

TEST_F(VideosTest, EveryEndingMutesAnswersOnceAndResumes) {
    struct Case {
        std::string fault, tap;
        // Whether the game stops during the request, and what the caller is told at the end.
        // Offline the sound is muted but the game keeps running.
        bool freezes, pays;
        std::vector<std::string> events;
        // The failure panel's picture, and the one it must not show.
        std::string picture = "", otherPicture = "";
    };
    const std::vector<Case> cases{
        {"ads=ok", "", true, true, {"key REWARDED true"}},
        {"ads=ok", "HouseAdvert/Close", true, false, {"key REWARDED false"}},
        {"ads=rewarded-show-fails", "", true, false, {"key REWARDED false"}},
        {"ads=rewarded-load-fails", "Panel/Confirm", true, true, {"key failed"}, "Panel/Late", "Panel/Picture"},
        {"network=offline", "Panel/Confirm", false, false, {}, "Panel/Picture", "Panel/Late"},
        {"network=ok", "", true, true, {"key REWARDED true"}},
    };
    for (const Case& ending : cases) {
        SCOPED_TRACE(ending.fault + " " + ending.tap);
        // Names the ads fault alone. The network stays offline after its row until the last row
        // restores it, so keep those two in order.
        ServiceFaults::Set("ads=ok");
        ServiceFaults::Set(ending.fault);
        events.clear();
        answers.clear();
        unloads = 0;
        Request("key");
        // Checked before any frame runs: the unloading belongs to the request itself.
        EXPECT_EQ(unloads, 1);
        EXPECT_TRUE(IsMuted());
        EXPECT_EQ(IsFrozen(), ending.freezes);
        // With no tap given, the video ends by itself.
        if (!ending.tap.empty()) {
            player.Until(ending.tap, 30);
            EXPECT_TRUE(answers.empty() && IsMuted());
            if (!ending.picture.empty()) {
                player.Expect(ending.picture);
                player.Absent(ending.otherPicture);
            }
            player.Tap(ending.tap);
        }
        AwaitAnswers(1);
        // Leaves time for a stray second answer, which the single-element match below would catch.
        RunSeconds(2);
        EXPECT_THAT(answers, ElementsAre(ending.pays));
        EXPECT_EQ(events, ending.events);
        EXPECT_FALSE(IsMuted() || IsFrozen());
        EXPECT_TRUE(ViewManager::CurrentScreens().empty());
    }
}

TEST_F(VideosTest, AnAnswerMayAskForTheNextVideo) {
    std::vector<std::string> impressions;
    AdView::OnImpression.Subscribe(this,
                                   [&](const std::string& key, const ImpressionData&) { impressions.push_back(key); });
    The<AdView>().ShowRewardedAd("first", [this](bool rewarded) {
        answers.push_back(rewarded);
        // Asks from inside the first answer, while the first video is still being wrapped up.
        Request("second");
    });
    AwaitAnswers(1);
    // The first ending must not unmute or resume the game under the second video.
    EXPECT_TRUE(IsMuted() && IsFrozen());
    AwaitAnswers(2);
    EXPECT_THAT(events, ElementsAre("first REWARDED true", "second REWARDED true"));
    EXPECT_THAT(impressions, ElementsAre("first", "second"));
}

TEST_F(VideosTest, InterstitialsWaitForTheTutorialsAndKeepTwoMinutesApart) {
    // Tells whether an interstitial was tried. A refusal answers within the call, so answers is
    // already filled and nothing was unloaded; otherwise the answer comes later. The callback is
    // awaited either way.
    const auto shows = [&] {
        answers.clear();
        unloads = 0;
        The<AdView>().TryShowInterstitialAd("key", [this] { answers.push_back(true); });
        const bool isShown = answers.empty();
        EXPECT_EQ(unloads, isShown ? 1 : 0);
        AwaitAnswers(1);
        return isShown;
    };
    EXPECT_FALSE(shows());
    // LastStep is included, as the adverts wait for every step.
    for (int step = 0; step <= static_cast<int>(FtueStateController::LastStep); ++step)
        Get<GameStateModule>().GetFtueStateController().RegisterFirstTimeFlowStep(EFirstTimeFlowStep{step}, false);
    EXPECT_TRUE(shows());
    Away(119);
    EXPECT_FALSE(shows());
    // 119 + 1 makes the two minutes, so the refusal just before did not restart the wait.
    Away(1);
    ServiceFaults::Set("ads=interstitial-load-fails");
    // A failed load still counts as tried, because its answer does not come within the call.
    EXPECT_TRUE(shows());
    EXPECT_FALSE(IsMuted() || IsFrozen());
    // With the two minutes over again, only the no-ads setting can explain the refusal.
    Away(120);
    GameStateManager::SetNoAds(true);
    EXPECT_FALSE(shows());
}

TEST_F(VideosTest, WithoutAdvertsTheButtonPaysAtOnceButOnlyOnAnOffer) {
    auto& button = Place<WatchVideoButton>("use: WatchVideoButton");
    button.Setup(The<AdView>(), true);
    button.OnPress.Subscribe(this, [this] { events.push_back("press"); });
    RewardEvents::OnWatchVideoReward.Subscribe(this, [this] { events.push_back("reward"); });
    GameStateManager::SetNoAds(true);
    EXPECT_TRUE(button.GetNode().Find("Face/NoAds")->IsActiveSelf());
    player.Tap("Widget");
    button.OfferRewardedAd("key", [this](bool rewarded) { events.push_back(rewarded ? "paid" : "unpaid"); });
    player.Tap("Widget");
    // Two taps give one press, one reward and one payment, so the tap made before the offer earned
    // nothing.
    EXPECT_THAT(events, ElementsAre("press", "reward", "paid"));
    EXPECT_FALSE(button.Enabled());
}

TEST_F(VideosTest, TheBarPaysWhenFullLeavesWithTheLastPrizeAndReturnsWithTheRefill) {
    auto& module = Get<TimerActionRewardedModule>("WatchVideoRewardedModule");
    auto& widget = Place<WatchVideoRewardedWidget>("use: WatchVideoRewardedWidget");
    // Read from the module, so the test follows whatever number of videos is configured.
    const auto target = static_cast<int>(module.Controller().ActionCompleteValue());
    widget.Init(module);
    player.Wait(0.5);
    while (module.Controller().RewardsLeft() > 0) {
        const double gems = Gems().CurrencyValue();
        player.Expect("Widget/Panel/Bar", fmt::format("0/{}", target));
        // Raises the event that a watched video would, once per step: a target of 3 takes the bar
        // from 0/3 to full.
        for (int video = 0; video < target; ++video)
            RewardEvents::OnWatchVideoReward.Raise();
        player.Wait(2);
        player.Tap("Widget/Panel/Take");
        player.Wait(3);
        // An assert, because a prize that never pays could otherwise keep this loop running
        // forever.
        ASSERT_GT(Gems().CurrencyValue(), gems);
        // After the wait the amount on show has caught up with the currency itself.
        EXPECT_EQ(Gems().CurrencyValue(), Gems().Currency().Value());
    }
    EXPECT_FALSE(widget.IsActiveSelf());

    // Placed with no prizes left, so it has to start hidden and still notice the refill.
    auto& later = Place<WatchVideoRewardedWidget>("use: WatchVideoRewardedWidget");
    later.Init(module);
    EXPECT_FALSE(later.IsActiveSelf());
    Away(24 * 3600);
    RunSeconds(2);
    EXPECT_TRUE(later.IsActiveSelf());
    // A widget that left with the last prize stays away; only the one set up afterwards returns.
    EXPECT_FALSE(widget.IsActiveSelf());
    EXPECT_EQ(later.GetNode().GetInChildren<Slider>()->MaxValue(), target);
}

}
