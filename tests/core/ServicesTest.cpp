/*
 * Runs the game against simulated outside services, with faults that make sign-ins, dependencies
 * or the remote configuration fail. Each test boots a scene with a chosen set of connections and
 * then asks the connections and RemoteConfig for their state. Where something must outlast a
 * restart, the first start is wrapped in EarlierRun and the boot after it meets what was saved.
 */
#include "framework/core/connections/FirebaseConnection.h"
#include "framework/core/connections/GameCenterConnection.h"
#include "framework/core/connections/GooglePlayGamesConnection.h"
#include "framework/core/remote/RemoteConfig.h"
#include "platform/device/Preferences.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using enum EConnectState;
using testing::ElementsAre;

class OutsideServices : public GameTest {
protected:
    /// The shipped game signs in by itself, which would sign in for every connection under test.
    OutsideServices() {
        // Runs before any boot, so the connection starts by itself only if it was connected in an
        // earlier run.
        InfoOf<GooglePlayGamesConnection>().Read(&Get<GooglePlayGamesConnection>("GooglePlayGamesConnection"),
                                                 Yaml::Parse("{connectMode: OnInitIfConnectedBefore}", "test"), {});
    }

    // Center is declared here and connects at every start unless an earlier refusal holds it back.
    void BootConnections() {
        BootWith("TestSceneModules: {ModulesManager: {services: [FirebaseConnection, Center], downloaders: "
                 "[RemoteConfig]}}\nCenter: {GameCenterConnection: {connectMode: AlwaysOnInit}}");
    }
    // Lists no services; the Google Play Games connection can still be reached by name and
    // connected by hand.
    void BootBare() { BootWith("TestSceneModules: {ModulesManager: {downloaders: [RemoteConfig]}}"); }

    static RemoteConfig& Remote() { return Get<RemoteConfig>("RemoteConfig"); }
    static IServiceConnection& Connection(std::string_view name) { return Get<ServiceConnection>(name); }
};

TEST_F(OutsideServices, LoadingEndsWhateverFails) {
    // The three results are independent: without its dependencies only Firebase is lost, while a
    // refused sign-in still leaves the values fetched. That the boot returns at all, even with a
    // fetch left pending, is part of the check.
    const struct {
        const char* fault;
        bool firebase, signedIn, fetched;
    } cases[] = {
        {"network=ok", true, true, true},
        {"network=slow", true, true, true},
        {"network=offline", false, false, false},
        {"dependencies=unavailable", false, true, true},
        {"dependencies=throws", false, true, true},
        {"sign-in=refused", true, false, true},
        {"sign-in=offline", true, false, true},
        {"remote-config=fails", true, true, false},
        {"remote-config=pending", true, true, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.fault);
        // Activated values survive a restart, so without this a row whose fetch fails could still
        // read 42 from the row before.
        std::filesystem::remove_all(dataFolder);
        SetRemoteConfig(R"({"Answer": 42})");
        faults = {expected.fault};
        EarlierRun([&] {
            BootConnections();
            EXPECT_EQ(Connection("FirebaseConnection").IsConnected(), expected.firebase);
            EXPECT_EQ(Connection("Center").IsConnected(), expected.signedIn);
            EXPECT_EQ(Remote().GetIntegerValue("Answer", 0), expected.fetched ? 42 : 0);
        });
    }
}

// Before the fetch even a key that exists gives the default. Afterwards an absent key gives an
// empty string as text, whatever default was passed, but the default as a number or truth value.
TEST_F(OutsideServices, RemoteValuesConvertOrGiveTheDefault) {
    SetRemoteConfig(R"({"Half": 0.5, "Quoted": "12", "Big": 4294967301, "Huge": 1e300, "Nan": "nan", "Word": "12 frogs",
                        "On": true, "Document": {"Enabled": true, "List": [1, "a"]}})");
    EXPECT_EQ(Remote().GetStringValue("Word", "unfetched"), "unfetched");
    BootBare();
    const RemoteConfig& remote = Remote();
    EXPECT_EQ(remote.GetFloatValue("Half", 7), 0.5f);
    EXPECT_EQ(remote.GetLongValue("Quoted"), 12);
    // 4294967301 is 2^32 + 5, and the conversion to int keeps the low 32 bits.
    EXPECT_EQ(remote.GetIntegerValue("Big"), 5);
    EXPECT_TRUE(remote.GetBooleanValue("On"));
    EXPECT_EQ(remote.GetStringValue("Document"), R"({"Enabled":true,"List":[1,"a"]})");
    EXPECT_EQ(remote.GetStringValue("Absent", "default"), "");
    // None of these converts: one is missing, one is beyond the range of a float, and the others
    // are not numbers as a whole, "12 frogs" included. Without a default to fall back on,
    // GetLongValue throws.
    for (const char* key : {"Absent", "Huge", "Nan", "Word", "Document"}) {
        EXPECT_EQ(remote.GetFloatValue(key, 7), 7) << key;
        EXPECT_TRUE(remote.GetBooleanValue(key, true)) << key;
        EXPECT_THROW(remote.GetLongValue(key), std::runtime_error) << key;
    }
}

TEST_F(OutsideServices, ActivatedValuesSurviveARestartButTheCacheDoesNot) {
    // Changes what the service offers, loads the scene again and returns the value the game then
    // sees.
    const auto reloadWith = [&](std::string_view json) {
        SetRemoteConfig(json);
        ScenesManager::ReloadScene();
        RunUntilActive();
        return Remote().GetIntegerValue("Step");
    };
    SetRemoteConfig(R"({"Step": 1})");
    EarlierRun([&] {
        BootBare();
        // The values fetched a moment ago still count as fresh, so the 2 is not seen; a minute
        // later a new fetch brings the 3.
        EXPECT_EQ(reloadWith(R"({"Step": 2})"), 1);
        Away(60);
        EXPECT_EQ(reloadWith(R"({"Step": 3})"), 3);
    });
    // Arrays that are opened and not closed are no valid document, so this fetch fails and the 3
    // activated in the earlier run remains. The reload then gets the 4 without any wait.
    SetRemoteConfig(std::string(100'000, '['));
    BootBare();
    EXPECT_EQ(Remote().GetIntegerValue("Step"), 3);
    EXPECT_EQ(reloadWith(R"({"Step": 4})"), 4);
}

TEST_F(OutsideServices, ASignInIsAnnouncedLateAndRepeatedAtTheNextStart) {
    EarlierRun([&] {
        BootBare();
        IServiceConnection& games = Connection("GooglePlayGamesConnection");
        std::vector<EConnectState> heard;
        games.OnConnectStateChange.Subscribe(nullptr, [&](EConnectState state) { heard.push_back(state); });

        ServiceFaults::Set("sign-in=manual-refused");
        games.Connect();
        RunSeconds(1);
        ServiceFaults::Set("sign-in=ok");
        games.Connect();
        // A second Connect while the first is under way adds no further Connecting to what is
        // heard.
        games.Connect();
        RunUntil([&] { return games.IsConnected(); });
        // IsConnected turns true before the listeners hear of it, hence only three states here and
        // Connected a moment later.
        EXPECT_THAT(heard, ElementsAre(Connecting, Disconnected, Connecting));
        RunSeconds(0.1);
        EXPECT_EQ(heard.back(), Connected);
        EXPECT_THROW(games.Disconnect(), std::logic_error);
    });
    // The connection made in the earlier run is enough for this one to sign in at start without a
    // call to Connect.
    BootBare();
    EXPECT_TRUE(Connection("GooglePlayGamesConnection").IsConnected());
}

TEST_F(OutsideServices, ARefusedAuthenticationIsNotTriedAgainAtStart) {
    EarlierRun([&] {
        faults = {"sign-in=automatic-refused"};
        BootConnections();
    });
    BootConnections();
    // The refusal outweighs even AlwaysOnInit, but a Connect by hand goes through and is noted in
    // the preferences.
    EXPECT_EQ(Connection("Center").ConnectState(), Disconnected);
    Connection("Center").Connect();
    RunSeconds(1);
    EXPECT_EQ(Preferences::GetInt("GameCenterConnected"), 1);
}

}
}
