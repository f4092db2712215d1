/*
 * Checks that a request for an advert ends in the expected way under faults of loading, showing,
 * reward and network, and with the simulated provider. The fixture listens to the provider's
 * static events and writes them down in order, so a test compares whole sequences and notices a
 * missing or repeated event. Most tests call Freeze before a request, because the provider has to
 * finish while the game itself stands still. Faults needed during loading are set before booting;
 * later ones go through ServiceFaults.
 */
#include "drive/Player.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/core/update/UpdateManager.h"
#include "framework/services/SimulatedProviders.h"
#include "framework/services/ads/CompleteRewardedAdsCondition.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
protected:
    // Subscribes before a test boots, so events raised during loading are heard as well.
    AdsTest() {
        IAdsProvider::OnRewardedAdShow.Subscribe(nullptr, [this] { heard.push_back("show"); });
        IAdsProvider::OnRewardedAdClose.Subscribe(nullptr,
                                                  [this](bool paid) { heard.push_back(paid ? "paid" : "unpaid"); });
        IAdsProvider::OnInterstitialAdClose.Subscribe(nullptr, [this] { heard.push_back("closed"); });
        IAdsProvider::OnImpression.Subscribe(nullptr, [this](const ImpressionData& data) { earned.push_back(data); });
    }

    static IAdsProvider& Provider() { return Get<AdsModule>().Controller(); }
    /// As the presenter does before it asks for an advert.
    static void Freeze() {
        // With routines, tweens and both update managers stopped, a provider that relied on them
        // to finish would never report an end.
        Routines::PauseAll();
        Tweens::PauseAll();
        UpdateManager::Instance()->SetComponentEnabled(false);
        LateUpdateManager::Instance()->SetComponentEnabled(false);
    }
    void BootSimulated(const std::string& fields) {
        BootWith("TestSceneModules: {ModulesManager: {modules: [{AdsModule: {settings: {AdsSettings: "
                 "{provider: Own}}}}]}}\nOwn: {use: SimulatedAds, DummyAdsProvider: {" +
                 fields + "}}");
    }

    // The events as words in the order they came; tests empty it between requests with
    // std::exchange.
    std::vector<std::string> heard;
    std::vector<ImpressionData> earned;
    Drive::Player player{clock};
};

TEST_F(AdsTest, EveryRequestEndsOnceAndTheNextOneWorks) {
    // In these cases a video that opens raises show twice, and one that fails while showing raises
    // it once. A failed load raises nothing for a video, but an interstitial reports closed
    // whatever happens to it.
    const struct {
        const char* fault;
        bool isVideo;
        std::vector<std::string> expected;
    } cases[] = {
        {"ads=ok", true, {"show", "show", "paid"}},
        {"ads=slow", true, {"show", "show", "paid"}},
        {"ads=reward-after-close", true, {"show", "show", "paid"}},
        {"ads=reward-too-late", true, {"show", "show", "unpaid"}},
        {"ads=rewarded-show-fails", true, {"show", "unpaid"}},
        // The presenter's timeout ends these two.
        {"ads=rewarded-load-fails", true, {}},
        {"ads=offline", true, {}},
        {"ads=ok", false, {"closed"}},
        {"ads=interstitial-load-fails", false, {"closed"}},
        {"ads=interstitial-show-fails", false, {"closed"}},
        {"ads=offline", false, {"closed"}},
    };
    Boot();
    for (const auto& [fault, isVideo, expected] : cases) {
        SCOPED_TRACE(fault);
        ServiceFaults::Set(fault);
        Freeze();
        isVideo ? Provider().ShowRewardedAd("spinWheel", false) : Provider().ShowInterstitialAd("prestige");
        // Long enough for the slow cases to end, so that a late event lands in this list and not
        // in that of the next request.
        RunSeconds(12);
        EXPECT_EQ(std::exchange(heard, {}), expected);

        // A second request follows without any reset, even after a video that reported nothing.
        // The exact match would reveal an event left over from the first.
        ServiceFaults::Set("ads=ok");
        Provider().ShowRewardedAd("again", false);
        RunSeconds(6);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("show", "show", "paid"));
    }
}

TEST_F(AdsTest, AnAdvertClosedEarlyPaysNothingAndKeepsTheBackKey) {
    BootWholeGame();
    Freeze();
    Provider().ShowRewardedAd("spinWheel", false);
    // The countdown is still running, so closing now must not pay.
    player.Until("\"Your reward in 4\"");
    player.Tap("HouseAdvert/Close");
    player.Wait(0.3);
    EXPECT_EQ(heard.back(), "unpaid");

    ServiceFaults::Set("ads=no-revenue");
    Provider().ShowInterstitialAd("prestige");
    player.Until("HouseAdvert/Close");
    Input::PressBack();
    RunFrames();
    // The advert closes on the back key and uses it up, so the game behind it must not see the
    // press.
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(heard.back(), "closed");

    // The video closed early still counts as an impression, with its revenue; the second one
    // arrives without any.
    ASSERT_EQ(earned.size(), 2u);
    EXPECT_EQ(earned[0].AdPlatform, "ironSource");
    EXPECT_TRUE(earned[0].Revenue);
    EXPECT_FALSE(earned[1].Revenue);
}

TEST_F(AdsTest, ACancelledRequestShowsNothingAndTheNextShowsOneVideo) {
    // Set before Boot because the fault has to hit the first load, which the loading screen waits
    // for.
    faults = {"ads=rewarded-load-fails"};
    Boot();
    EXPECT_NEAR(clock.Elapsed(), 31, 1) << "loading waits 30 seconds for adverts, and no longer";

    // The first call ends the failing loads from the start of the test, the second makes loads
    // slow from here on.
    ServiceFaults::Set("ads=ok");
    ServiceFaults::Set("ads=slow-load");
    Provider().ShowRewardedAd("first", false);
    // The video is still loading when the first request is cancelled. Only one may appear
    // afterwards, and it must carry the key of the second.
    RunSeconds(20);
    Provider().CancelRewardedAd();
    Provider().ShowRewardedAd("second", false);
    RunSeconds(12);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("show", "show", "paid"));
    EXPECT_EQ(Provider().CurrentRewardedAdKey(), "second");

    Provider().ShowRewardedAd("third", false);
    Provider().CancelRewardedAd();
    // Time enough for a cancelled request to turn up late. Nothing is heard, yet the video it
    // asked for is ready for the next one.
    RunSeconds(40);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(Provider().IsRewardedAdReady());
}

TEST_F(AdsTest, TheGameStartsWithEveryServiceOfflineAndAdvertsComeWithTheNetwork) {
    faults = {"network=offline"};
    BootWholeGame();
    ServiceFaults::Set("network=ok");
    Provider().ShowRewardedAd("spinWheel", false);
    RunSeconds(6);
    EXPECT_THAT(heard, ElementsAre("show", "show", "paid"));
}

TEST_F(AdsTest, TheConditionCountsPaidVideosAndCanBeStored) {
    Boot();
    const auto authored = Read<std::shared_ptr<ICondition>>(
        Yaml::Parse("CompleteRewardedAdsCondition: {adsModule: AdsModule, adsNeededEquation: 2}", "test"));
    // The controller is made through a ConditionConfig and not from the authored rule itself,
    // which is how the test covers storing it.
    const auto videos = ConditionConfig(authored.get()).Get()->GetController();
    int completions = 0;
    videos->OnComplete.Subscribe(nullptr, [&] { ++completions; });
    EXPECT_FALSE(videos->Start());
    // Raises the event directly, with no advert. Three of the four are paid, so progress runs on
    // to 3 past the goal of 2, but completion is announced only once.
    for (const bool paid : {true, false, true, true})
        IAdsProvider::OnRewardedAdClose.Raise(paid);
    EXPECT_EQ(videos->Progress(), 3);
    EXPECT_EQ(completions, 1);
    // A controller created with these values is already met at Start, although no video has been
    // raised since.
    EXPECT_TRUE(authored->GetController(3, 3)->Start());
}

TEST_F(AdsTest, ASimulatedVideoPaysOnlyAfterItsCountdown) {
    SimulatedProviders::Choose(true);
    BootWholeGame();
    EXPECT_LT(clock.Elapsed(), 5);

    Provider().ShowRewardedAd("early", false);
    player.Tap("RewardedAdPanel/Close");
    // The next video is still loading when the game freezes.
    Freeze();
    Provider().ShowRewardedAd("whole", false);
    player.Until("\"Completed!\"");
    player.Tap("RewardedAdPanel/Close");
    // Passing true pays at once and shows nothing, so the list has paid without a show before it.
    Provider().ShowRewardedAd("instant", true);
    Provider().ShowInterstitialAd("prestige");
    player.Tap("InterstitialAdPanel/Close");
    EXPECT_THAT(heard, ElementsAre("show", "unpaid", "show", "paid", "paid", "closed"));
    // Four requests but three impressions: the instant reward put no advert on the screen.
    EXPECT_EQ(earned.size(), 3u);
}

TEST_F(AdsTest, AFailedSimulatedLoadEndsAnInterstitialAndIsTriedAgain) {
    BootSimulated("adLoadFailChance: 1, minAdLoadDelay: 1, maxAdLoadDelay: 1, adLoadRetryTime: 4");
    // Loads from the boot are counted first, so that only the attempts of the next 20 seconds
    // remain.
    const int loads = CountLogged("Ad loaded");
    Freeze();
    Provider().ShowInterstitialAd("prestige");
    RunSeconds(20);
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_THAT(earned, IsEmpty());
    // Each attempt takes 1 second and the retry waits 4, so 20 / 5 = 4 attempts, give or take one
    // at the edges. The line is logged for failed loads too.
    EXPECT_NEAR(CountLogged("Ad loaded") - loads, 4, 1);
}

}
}
