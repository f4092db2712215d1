/*
 * Checks what reaches the analytics log and the game's own log: the form of an event, the wait for
 * a connection, the install source, crash report details, push messages and consent. Most tests
 * boot the whole game, because the manager is looked up in the loaded scenes, and then compare
 * text read afresh from the log file.
 */
#include "framework/core/connections/FirebaseConnection.h"
#include "framework/production/economy/CurrencyController.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "platform/device/Device.h"
#include "platform/services/consent/IConsentService.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using testing::HasSubstr;
using testing::Not;

class AnalyticsTest : public GameTest {
protected:
    static AnalyticsManager& Manager() { return *Scenes::Find<AnalyticsManager>(); }
    std::string Sent() const { return ReadFile("services/analytics.log"); }
};

TEST_F(AnalyticsTest, AnEventIsOneLineWithItsParametersInOrder) {
    BootWholeGame();
    // The fraction is cut off and not rounded: 12.9 is expected as 12.0 in the event, where
    // rounding would give 13.
    Get<CurrencyController>("HardCurrency").Set(12.9);
    RunFrames();
    const auto parameters = Manager().GetParametersWrapper();
    parameters->Add("shop", "tea \"house\"");
    parameters->Add("first", true);
    parameters->Add("share", 0.5f);
    // A name can be used only once. The refused 2 leaves the first value in place, as the line
    // sent below shows.
    EXPECT_THROW(parameters->Add("shop", 2), std::invalid_argument);
    Manager().SendEvent("opened", *parameters);

    EXPECT_THAT(Sent(), HasSubstr(R"(event opened shop="tea \"house\"" first=1 share=0.5 hard_currency_balance=12.0 )"
                                  "is_special_event=0 is_tutorial="));
    EXPECT_THAT(Sent(), HasSubstr(" level=0 install_source=\"utm_source=desktop"));
    // The game's log has the same parameters without escaped quotes, and a single entry for an
    // event sent at once.
    EXPECT_EQ(CountLogged("opened ([shop, tea \"house\"] [first, 1] [share, 0.5]"), 1);
}

TEST_F(AnalyticsTest, EventsWaitForTheConnectionEvenOverASceneChange) {
    faults = {"dependencies=unavailable", "referrer=never"};
    BootWholeGame();
    Manager().SendEvent("first");
    Manager().SendEvent("second");
    // The events were queued before this reload, so the queue has to outlive the scene that the
    // manager was found in.
    ScenesManager::ReloadScene();
    RunSeconds(3);
    EXPECT_THAT(Sent(), Not(HasSubstr("first")));

    ServiceFaults::Set("dependencies=ok");
    Get<FirebaseConnection>("FirebaseConnection").Connect();
    RunSeconds(1);
    // Both events arrive after the connection, on neighbouring lines and in the order they were
    // sent. The source is unknown because the referrer never answers.
    EXPECT_THAT(Sent(), testing::ContainsRegex("event first [^\n]*\"unknown\"\n[^\n]*event second"));
    EXPECT_EQ(CountLogged("] first ("), 2);
}

TEST_F(AnalyticsTest, TheInstallSourceIsUnknownUntilItIsTold) {
    for (const std::string fault : {"late", "empty", "never", "offline"}) {
        // A run of its own for each fault, because the referrer is static and an answer could
        // carry over to the next case.
        EarlierRun([&] {
            faults = {"referrer=" + fault};
            BootWholeGame();
            EXPECT_EQ(AnalyticsManager::InstallReferrer(), "unknown");
            RunSeconds(11);
            // Only the late answer arrives within the 11 seconds; an empty one counts as no
            // answer.
            EXPECT_EQ(AnalyticsManager::InstallReferrer() != "unknown", fault == "late");
        });
    }
}

TEST_F(AnalyticsTest, CrashReportsKnowTheVersionOfTheRunBefore) {
    // The first start has no earlier version to name. Its log is still there after the run, and
    // the second start then reports the first one's version as the last.
    EarlierRun([&] { BootWholeGame(); });
    EXPECT_THAT(Sent(), HasSubstr("crash-report client_version_last=\"New install\""));
    BootWholeGame();
    EXPECT_THAT(Sent(), HasSubstr("crash-report client_version_last=\"" + Device::Version()));
    EXPECT_THAT(Sent(), HasSubstr("property client_version_first=\"" + Device::Version()));
}

TEST_F(AnalyticsTest, PushMessagesAreLoggedAndTheTokenIsNot) {
    BootWholeGame();
    ServiceFaults::Set("push=message");
    RunSeconds(1);
    EXPECT_EQ(CountLogged("token received"), 1);
    // Receiving the token is logged, but its text must not appear.
    EXPECT_EQ(CountLogged("local-device-token"), 0);
    EXPECT_EQ(CountLogged("Firebase Message received from marsh-post"), 1);
}

TEST_F(AnalyticsTest, ConsentIsKnownAfterAnUpdateThatWorked) {
    StartPlatform();
    IConsentService& consent = Services::Get<IConsentService>();
    // The failure comes first: once an update has worked the status is known, and a later failure
    // could not show it as unknown.
    for (const bool fails : {true, false}) {
        ServiceFaults::Set("consent", fails ? "fails" : "ok");
        // An optional tells no answer yet from an answer without an error text, which is how
        // success is reported.
        std::optional<std::string> error;
        consent.Update({}, {nullptr, [&](std::string answer) { error = answer; }});
        RunUntil([&] { return error.has_value(); });
        EXPECT_EQ(error->empty(), !fails);
        EXPECT_EQ(consent.ConsentStatus() == EConsentStatus::Unknown, fails);
    }
}

}
}
