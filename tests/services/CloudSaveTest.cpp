/*
 * Drives cloud saves through whole game runs and checks the answers when requests succeed, fail,
 * clash or return damaged data. BootAndListen hooks the four answer events, which add to one
 * transcript and keep the last list and the last data. The request helpers send one request each
 * and then run the clock for half a second, so the answer is in before the next request. The
 * transcript records answers in the order they arrive, which need not be the order of the
 * requests.
 */
#include "framework/services/cloud_save/CloudSaveModule.h"
#include "platform/device/Preferences.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

class CloudSaveTest : public GameTest {
protected:
    static ICloudSaveProvider& Cloud() { return Get<CloudSaveModule>().Controller(); }

    /// Writes each answer into `heard`, as "load" or "!load".
    void BootAndListen() {
        Boot();
        const auto note = [this](const char* request, bool success) {
            heard += fmt::format("{}{}{}", heard.empty() ? "" : " ", success ? "" : "!", request);
        };
        // The handlers outlive this function, so they copy note, which itself holds no more than
        // the fixture pointer.
        Cloud().OnSave.Subscribe(nullptr, [=](bool success, const CloudSaveMeta&) { note("save", success); });
        Cloud().OnDelete.Subscribe(nullptr, [=](bool success) { note("delete", success); });
        Cloud().OnFetch.Subscribe(nullptr, [=, this](bool success, const std::vector<CloudSaveMeta>& games) {
            note("fetch", success);
            listed = games;
        });
        Cloud().OnLoad.Subscribe(nullptr, [=, this](bool success, const CloudSaveMeta&, const Bytes& data) {
            note("load", success);
            loaded = data;
        });
    }

    // Each waits for the answer.
    void Save(const Bytes& data) {
        // The slot name could not serve as a plain file name. The stored files are numbered
        // instead, as in cloud.1.bin.
        Await([&] { Cloud().SaveGame({"../slot", "My market"}, data); });
    }
    void Fetch() {
        Await([] { Cloud().FetchAllGames(); });
    }
    void Load() {
        Await([] { Cloud().LoadGame("../slot"); });
    }
    void Delete() {
        Await([] { Cloud().DeleteGame("../slot"); });
    }
    void Await(const Callback& request) {
        request();
        RunSeconds(0.5);
    }

    std::string heard;
    std::vector<CloudSaveMeta> listed;
    Bytes loaded;
};

TEST_F(CloudSaveTest, ASlotComesBackInALaterRunWithItsPlayedTime) {
    // The length is given because the text holds a zero byte: without it the archive would end
    // after "PK".
    const Bytes archive("PK\0\xff", 4);
    EarlierRun([&] {
        BootAndListen();
        RunSeconds(10);
        Save(archive);
        RunSeconds(10);
    });
    BootAndListen();
    // The first run plays 10 + 0.5 + 10 seconds, and the two starts add a little more.
    EXPECT_NEAR(Cloud().TotalTimePlayed(), 22, 2);
    Fetch();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Description, "My market");
    // The slot keeps the time at the moment of saving, about 10 seconds plus the start, not the
    // total at the end of that run.
    EXPECT_NEAR(listed[0].TotalTimePlayed, 11, 2);
    Load();
    EXPECT_EQ(loaded, archive);
    // Loading leaves the played time alone; it is TakeTimePlayed that replaces the total with the
    // slot's.
    EXPECT_NEAR(Cloud().TotalTimePlayed(), 22, 2);
    Cloud().TakeTimePlayed(listed[0]);
    EXPECT_EQ(Preferences::GetFloat("TotalTimePlayed"), listed[0].TotalTimePlayed);
    EXPECT_NEAR(Cloud().TotalTimePlayed(), 11, 2);
    Delete();
    Fetch();
    EXPECT_TRUE(listed.empty());
}

TEST_F(CloudSaveTest, EveryRequestIsAnsweredWhateverFails) {
    // Each case lists the answers to save, fetch, load and delete in that order. With
    // "commit-fails" the load still succeeds, though the case before deleted the slot and this
    // save failed.
    const std::pair<const char*, const char*> cases[] = {
        {"list-fails", "save !fetch load delete"},    {"open-fails", "!save fetch !load !delete"},
        {"read-fails", "save fetch !load delete"},    {"commit-fails", "!save fetch load delete"},
        {"delete-fails", "save fetch load !delete"},  {"offline", "!save !fetch !load !delete"},
        {"no-played-time", "save fetch load delete"},
    };
    BootAndListen();
    for (const auto& [fault, expected] : cases) {
        // Going through "ok" starts each case from the same setting, whatever fault the last one
        // left.
        ServiceFaults::Set("cloud", "ok");
        ServiceFaults::Set("cloud", fault);
        Save("data");
        Fetch();
        Load();
        Delete();
        EXPECT_EQ(std::exchange(heard, {}), expected) << fault;
    }
    // This reads the list fetched in the last case, so "no-played-time" has to stay at the end of
    // the table.
    EXPECT_EQ(listed.at(0).TotalTimePlayed, 0);
}

TEST_F(CloudSaveTest, BadDataIsHandedOnAndTheNewestVersionWins) {
    BootAndListen();
    Save("newer!");
    ServiceFaults::Set("cloud=conflict");
    // The clock goes back an hour, so the version saved second carries the earlier time and must
    // lose the conflict.
    clock.SetUnixTime(clock.UnixTime() - 3600);
    Save("older!");
    Load();
    EXPECT_EQ(loaded, "newer!");
    ServiceFaults::Set("cloud=damaged-data");
    Load();
    // The damaged data is the first three of the six bytes of "newer!", and it reaches the
    // listener as it is.
    EXPECT_EQ(loaded, "new");
    ServiceFaults::Set("cloud=empty-data");
    Load();
    EXPECT_EQ(loaded, "");
}

TEST_F(CloudSaveTest, AVersionNumberAtItsLargestIsTakenOverByTheNextSave) {
    EarlierRun([&] {
        BootAndListen();
        Save("first");
    });
    std::string versions = ReadFile("services/cloud.state.json");
    const std::string numbered = "\"number\":1";
    ASSERT_NE(versions.find(numbered), std::string::npos) << versions;
    // 2147483647 is the largest 32-bit int, so adding one for the next version would overflow. The
    // state and the numbered file have to change together, as one refers to the other.
    versions.replace(versions.find(numbered), numbered.size(), "\"number\":2147483647");
    WriteFile("services/cloud.state.json", versions);
    WriteFile("services/cloud.2147483647.bin", ReadFile("services/cloud.1.bin"));

    BootAndListen();
    Save("second");
    Fetch();
    EXPECT_EQ(listed.size(), 1u);
    Load();
    EXPECT_EQ(loaded, "second");
    EXPECT_EQ(heard, "save fetch load");
    const std::string saved = ReadFile("services/cloud.state.json");
    // The first and last positions agree when the number occurs once or not at all, so two entries
    // cannot share it.
    EXPECT_EQ(saved.find("2147483647"), saved.rfind("2147483647")) << saved;
}

TEST_F(CloudSaveTest, OneRequestAtATimeWaitsForTheSignIn) {
    faults = {"sign-in=refused"};
    BootAndListen();
    RunSeconds(0.5);
    Fetch();
    ServiceFaults::Set("sign-in=ok");
    ServiceFaults::Set("network=offline");
    Cloud().LoadGame("slot");
    // No time has run since LoadGame, so offline it is answered within the call itself.
    EXPECT_EQ(std::exchange(heard, {}), "!fetch !load");

    ServiceFaults::Set("network=ok");
    Cloud().FetchAllGames();
    // The fetch is still waiting for the sign-in when the delete arrives. The delete is refused at
    // once, which is why its answer comes first.
    Delete();
    EXPECT_EQ(heard, "!delete fetch");
}

}
}
