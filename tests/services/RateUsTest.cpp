/*
 * Checks when the rating prompt is offered and what follows once the player agrees to rate. Most
 * tests start a small scene, close a rewarded advert to meet the show condition, and see whether
 * OnCanShow is raised. The rating tests call RateUs directly and tell a review inside the game
 * from the store page by counting the pages opened.
 */
#include "drive/Player.h"
#include "framework/services/ads/IAdsProvider.h"
#include "framework/services/rate_us/RateUsModule.h"
#include "platform/device/Device.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using enum RateUsController::ERateState;

class RateUsTest : public GameTest {
protected:
    RateUsTest() {
        Device::OnUrlOpened.Subscribe(nullptr, [this] { ++pagesOpened; });
    }

    // One closed advert meets the condition. An empty fields is fine, since YAML allows the comma
    // left before the closing brace.
    void BootPrompt(const std::string& fields) {
        BootWith("TestSceneModules: {ModulesManager: {modules: [AdsModule, Own]}}\n"
                 "Own: {RateUsModule: {settings: {RateUsSettings: {androidRateUsUrl: 'https://store.example', "
                 "showCondition: {CompleteRewardedAdsCondition: {adsModule: AdsModule, adsNeededEquation: 1}}, " +
                 fields + "}}}}");
    }
    static RateUsController& Prompt() { return Get<RateUsModule>().Controller(); }

    /// Meets the show condition, and shows the prompt if it is offered.
    static bool IsOffered() {
        Tracked listener;
        const int before = Prompt().TimesDisplayed();
        // The handler must call AddDisplay, because an offer is recognised by the growth of
        // TimesDisplayed. The comparison below relies on the event being handled within Raise.
        Prompt().OnCanShow.Subscribe(&listener, [] { Prompt().AddDisplay(); });
        IAdsProvider::OnRewardedAdClose.Raise(true);
        return Prompt().TimesDisplayed() > before;
    }

    int pagesOpened = 0;
};

TEST_F(RateUsTest, ItRestsBetweenDisplaysAndStopsAtTheLimit) {
    BootPrompt("showInFirstSession: true, sessionsWithoutPopupNeeded: 2, maxDisplays: 2");
    std::string sessions;
    for (int i = 0; i < 8; ++i) {
        sessions += IsOffered() ? 'x' : '-';
        // A second advert in the same session must not bring the prompt back.
        EXPECT_FALSE(IsOffered());
        ScenesManager::ReloadScene();
        RunFrames(2);
        RunUntilActive();
    }
    // The first session shows the prompt, two rest, and the fourth shows it again. That is the
    // second of two displays, so the remaining four sessions stay silent.
    EXPECT_EQ(sessions, "x--x----");
    EXPECT_EQ(Prompt().RateState(), DontShowAnymore);
}

TEST_F(RateUsTest, CountsAtTheirLargestStayThere) {
    constexpr int most = std::numeric_limits<int>::max();
    const std::string fields = "sessionsWithoutPopupNeeded: 2";
    EarlierRun([&] {
        BootPrompt(fields);
        auto& persistence = Get<RateUsModule>().Persistence();
        persistence.SetData({Active, most, most}, persistence.Filename(), false);
        Kill();
    });
    BootPrompt(fields);
    // The new start would add a session to the count, which has to stay at its largest value and
    // not wrap to a negative one.
    EXPECT_EQ(Prompt().SessionsWithoutPopUp(), most);
    // Offers are counted here because IsOffered looks for a rise in TimesDisplayed, and that
    // cannot rise any further.
    int offers = 0;
    Prompt().OnCanShow.Subscribe(nullptr, [&] {
        ++offers;
        Prompt().AddDisplay();
    });
    IAdsProvider::OnRewardedAdClose.Raise(true);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(Prompt().TimesDisplayed(), most);
    EXPECT_EQ(Prompt().RateState(), Active);
}

TEST_F(RateUsTest, OfflineItWaitsForTheConditionAgain) {
    BootPrompt("");
    ServiceFaults::Set("network=offline");
    EXPECT_FALSE(IsOffered());
    ServiceFaults::Set("network=ok");
    // The call closes another advert, so this offer does not depend on the one closed while
    // offline.
    EXPECT_TRUE(IsOffered());
    EXPECT_EQ(Prompt().RateState(), Active);
}

TEST_F(RateUsTest, EveryFailedReviewEndsAtTheStorePage) {
    BootPrompt("");
    for (const char* fault : {"throws", "request-fails", "launch-fails", "offline"}) {
        SCOPED_TRACE(fault);
        ServiceFaults::Set("review", "ok");
        ServiceFaults::Set("review", fault);
        // The pass before left the state at Rated, so it is reset for each fault.
        Prompt().SetState(Active);
        Prompt().RateUs();
        RunSeconds(1);
        EXPECT_EQ(Prompt().RateState(), Rated);
        // Exactly one page per failure: none would leave the player with nothing, two would mean
        // that the fallback ran twice. The exchange clears the count for the next fault.
        EXPECT_EQ(std::exchange(pagesOpened, 0), 1);
    }
}

TEST_F(RateUsTest, AReviewInTheGameOpensNoPage) {
    // The stars are tapped on screen, so this test needs the whole game and not the small scene.
    BootWholeGame();
    Prompt().RateUs();
    Drive::Player player(clock);
    player.Until("Stars/Four");
    player.Tap("Stars/Four");
    player.Wait(0.2);
    EXPECT_EQ(Prompt().RateState(), Rated);
    EXPECT_EQ(pagesOpened, 0);
    EXPECT_EQ(ReadFile("services/review.log"), "4 of 5\n");
}

}
}
