#include "engine/core/GameFailure.h"
#include "framework/core/persistence/PersistentModule.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/persistence/WaitingSaves.h"
#include "platform/files/FileWriter.h"
#include "support/GameTest.h"

#include <thread>

namespace com::Ostavel::HalcyraFramework {
namespace {

using namespace std::string_literals;

class JarModule;

struct JarSaveData {
    int coins = 0;
    auto Fields() { return std::tie(coins); }
    void Fill(const JarModule& module);
};

class JarModule : public PersistentModule<PersistenceSettings, PersistenceManager<JarModule, JarSaveData>> {
public:
    int coins = 0;

private:
    void Restore() override { coins = Persistence().Data().coins; }
    void Stop() override {
        PersistentModule::Stop();
        coins = -1;
    }
};

void JarSaveData::Fill(const JarModule& module) {
    coins = module.coins;
}

class Saving : public GameTest {
protected:
    JarModule& BootJar(const std::string& settings = "{versionName: v2}") {
        Types::Register<JarModule>("JarModule");
        BootWith("TestSceneModules: {ModulesManager: {modules: [Jar]}}\n"
                 "Jar: {JarModule: {settings: {PersistenceSettings: " +
                 settings + "}}}");
        return Get<JarModule>();
    }
    /// Two jars, "Jar" and "Pot", each with its own file.
    std::pair<JarModule&, JarModule&> BootTwoJars() {
        Types::Register<JarModule>("JarModule");
        BootWith("TestSceneModules: {ModulesManager: {modules: [Jar, Pot]}}\n"
                 "Jar: {JarModule: {settings: {PersistenceSettings: {versionName: v2}}}}\n"
                 "Pot: {JarModule: {settings: {PersistenceSettings: {versionName: v2}}}}");
        return {Get<JarModule>(), static_cast<JarModule&>(*ModulesManager::Current()->GetModule("Pot"))};
    }
    int Writes() const { return CountLogged("Saving data to"); }

    /// Keeps the worker busy, so that what is queued next is still unwritten when the test goes on.
    static void StallWorker() {
        FileWriter::SetLockstep(false);
        FileWriter::Enqueue([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    }

    const std::string file = "Jar_v2.gd";
};

TEST_F(Saving, ABurstOfRequestsWritesOnceASecondAfterTheLast) {
    JarModule& jar = BootJar();
    std::vector<int> ended;
    for (jar.coins = 1; jar.coins <= 3; ++jar.coins) {
        jar.Persistence().WaitAndSaveAsync([&ended, request = jar.coins] { ended.push_back(request); });
        RunSeconds(0.4);
    }
    RunSeconds(0.5);
    EXPECT_FALSE(HasFile(file));
    RunSeconds(0.2);
    EXPECT_EQ(ReadFile(file), "\x91\x04");
    EXPECT_EQ(ended, std::vector{3});

    jar.Persistence().WaitAndSaveAsync([&] { ADD_FAILURE() << "superseded"; });
    EXPECT_TRUE(jar.Persistence().Save());
    Away(10);
    RunSeconds(2);
    EXPECT_EQ(Writes(), 2);
}

TEST_F(Saving, APendingSaveSurvivesAQuitButNotAKill) {
    const auto deposit = [&](int coins) {
        JarModule& jar = BootJar();
        jar.coins += coins;
        jar.Persistence().WaitAndSaveAsync();
    };
    EarlierRun([&] { deposit(5); });
    EarlierRun([&] { deposit(20), Kill(); });
    EXPECT_EQ(BootJar().coins, 5);
}

TEST_F(Saving, APendingSaveIsWrittenBeforeItsModuleStops) {
    JarModule& jar = BootJar();
    jar.coins = 7;
    jar.Persistence().WaitAndSaveAsync();
    ScenesManager::ReloadScene();
    jar.Persistence().WaitAndSaveAsync();
    RunUntilActive();
    RunSeconds(2);
    EXPECT_EQ(jar.coins, 7);
    EXPECT_EQ(Writes(), 1);
}

// A read that fails for good as a scene loads stops the game: the player is told which file and why, the module does
// not start from nothing, and nothing is written from then on, over that file or any other. Before, the failure was
// logged, the jar began empty, and its next save wrote the empty record over the file.
TEST_F(Saving, ASaveThatCannotBeReadAsASceneLoadsStopsTheGameAndNothingIsWritten) {
    WriteFile(file, "\x91\x07");
    JarModule& jar = BootJar();
    ASSERT_EQ(jar.coins, 7);
    Files::FailOperation(FileOperation::Read, 1, EIO);
    ScenesManager::ReloadScene();
    RunUntil(Application::IsQuitRequested, 10);
    EXPECT_EQ(
        GameFailure::Reason(),
        "the save " + (dataFolder / file).string() +
            " cannot be read (Input/output error), and the game stops rather than write over it. The save is kept "
            "as it is: check the disk and the file, then start the game again.");
    EXPECT_EQ(jar.coins, -1);

    Files::ClearFaults();
    jar.coins = 9;
    EXPECT_FALSE(jar.Persistence().Save());
    SaveTransaction::Write(dataFolder / "ledger", "delivered");
    // What was to follow a landing, such as a store's confirmation, never runs: nothing lands any more.
    bool followed = false;
    WaitingSaves::WhenLanded([&] { followed = true; });
    EXPECT_FALSE(followed);
    Application::Quit();
    FileWriter::Flush();
    EXPECT_EQ(ReadFile(file), "\x91\x07");
    EXPECT_FALSE(HasFile("ledger"));
    EXPECT_EQ(Diagnostics::UncaughtErrors(), 0);
}

TEST_F(Saving, NothingIsWrittenFromAModuleThatHasStopped) {
    JarModule& jar = BootJar();
    Content::MountText("test/Elsewhere.assets.yaml",
                       "Elsewhere: {Scene: {template: test/Empty, loadingScene: test/Empty}}\n"
                       "ElsewhereModules: {ModulesManager: {modules: []}}");
    jar.coins = 7;
    jar.Persistence().WaitAndSaveAsync();
    // Asked for after the pending save was written on the way out, and still waiting when the module stops.
    jar.OnBeforeUnload.Subscribe(nullptr, [&] { jar.Persistence().WaitAndSaveAsync(); });
    ScenesManager::ChangeScene(&Get<Scene>("Elsewhere"));
    RunUntilActive();
    jar.Persistence().WaitAndSaveAsync();
    RunSeconds(2);
    EXPECT_EQ(ReadFile(file), "\x91\x07");
    EXPECT_EQ(Writes(), 1);
}

TEST_F(Saving, TheLockAndTheSwitchRefuseEverySave) {
    JarModule& jar = BootJar();
    for (const bool byLock : {false, true}) {
        jar.Persistence().SetSaveDisabled(!byLock);
        ModulesManager::Current()->SetLockSaveGame(byLock);
        EXPECT_FALSE(jar.Persistence().Save());
        jar.Persistence().SaveAsync([] { ADD_FAILURE() << "refused"; });
        jar.Persistence().WaitAndSaveAsync();
        RunSeconds(2);
        jar.Persistence().WaitAndSaveAsync();
        ScenesManager::ReloadScene();
        RunUntilActive();
    }
    EXPECT_FALSE(HasFile(file));
}

TEST_F(Saving, QueuedWritesKeepTheirOrderAndAreAwaited) {
    JarModule& jar = BootJar();
    const auto queue = [&](int coins) {
        StallWorker();
        jar.coins = coins;
        jar.Persistence().SaveAsync();
        jar.coins = 99;
    };
    queue(1);
    EXPECT_EQ(jar.Persistence().Load().coins, 1);

    queue(2);
    jar.Persistence().Save();
    EXPECT_EQ(jar.Persistence().Load().coins, 99);

    queue(3);
    Application::Quit();
    EXPECT_EQ(ReadFile(file), "\x91\x03");
}

TEST_F(Saving, AFailedWriteLeavesTheOldSaveAndStillEnds) {
    WriteFile(file, "\x91\x09");
    JarModule& jar = BootJar();
    Files::FailOperation(FileOperation::Write, 1, ENOSPC);
    jar.coins = 1;
    EXPECT_FALSE(jar.Persistence().Save());

    bool ended = false;
    FileWriter::SetLockstep(false);
    jar.Persistence().SaveAsync([&] { ended = true; });
    FileWriter::Flush();
    RunFrames();
    EXPECT_TRUE(ended);
    EXPECT_EQ(ReadFile(file), "\x91\x09");
}

TEST_F(Saving, AChangeLandsTheSavesOfSeveralModulesTogetherOrNone) {
    WriteFile(file, "\x91\x01");
    auto [jar, pot] = BootTwoJars();
    const auto ledger = dataFolder / "ledger.gd";
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "failing" : "succeeding");
        std::vector<std::string> ended;
        {
            SaveTransaction change;
            {
                SaveTransaction inner;
                jar.coins = 2;
                EXPECT_TRUE(jar.Persistence().Save());
            }
            jar.Persistence().SaveAsync([&] { ended.push_back("jar"); });
            pot.coins = 3;
            pot.Persistence().WaitAndSaveAsync([&] { ended.push_back("pot"); });
            SaveTransaction::Write(ledger, "delivered");
            EXPECT_EQ(jar.Persistence().Load().coins, 2);

            FileWriter::Flush();
            RunFrames();
            EXPECT_EQ(ReadFile(file), "\x91\x01");
            EXPECT_FALSE(HasFile("Pot_v2.gd"));
            EXPECT_TRUE(ended.empty());
            // A full disk refuses the last file once the others have been written: its creation is the fifth write,
            // after the creation and the contents of each file before it.
            if (fails)
                Files::FailOperation(FileOperation::Write, 5, ENOSPC, true);
            EXPECT_EQ(change.Commit(), !fails);
        }
        EXPECT_FALSE(SaveTransaction::IsOpen());
        RunSeconds(2);
        EXPECT_THAT(ended, testing::UnorderedElementsAre("jar", "pot"));
        EXPECT_EQ(ReadFile(file), fails ? "\x91\x01" : "\x91\x02");
        EXPECT_EQ(HasFile("Pot_v2.gd"), !fails);
        EXPECT_EQ(HasFile("ledger.gd"), !fails);
        EXPECT_FALSE(HasFile(file + ".tmp") || HasFile("Pot_v2.gd.tmp"));
    }
    EXPECT_EQ(ReadFile("Pot_v2.gd"), "\x91\x03");
    EXPECT_EQ(ReadFile("ledger.gd"), "delivered");
}

// A change that the save writer could not land is not forgotten: a load sees its files, and they go with the next
// save, so that nothing saved after a failure lands without what failed before it.
TEST_F(Saving, AChangeThatTheDiskRefusedWaitsAndLandsWithTheNextSave) {
    auto [jar, pot] = BootTwoJars();
    Files::FailOperation(FileOperation::Write, 1, ENOSPC);
    FileWriter::SetLockstep(false);
    {
        SaveTransaction change;
        jar.coins = 2;
        jar.Persistence().SaveAsync();
        pot.coins = 3;
        pot.Persistence().SaveAsync();
        change.CommitInBackground();
    }
    FileWriter::Flush();
    EXPECT_EQ(pot.Persistence().Load().coins, 3);
    // A single save takes the pot along, and so fails with it.
    jar.coins = 4;
    jar.Persistence().SaveAsync();
    FileWriter::Flush();
    EXPECT_FALSE(HasFile(file));
    EXPECT_EQ(jar.Persistence().Load().coins, 4);

    Files::ClearFaults();
    jar.coins = 5;
    EXPECT_TRUE(jar.Persistence().Save());
    EXPECT_EQ(ReadFile(file), "\x91\x05");
    EXPECT_EQ(ReadFile("Pot_v2.gd"), "\x91\x03");
}

// A save has landed only once its folder is synced: renamed into place and not synced, it may be undone by a power
// cut. So a folder that the disk does not sync fails the save as a failed write does: it waits, what follows it waits,
// and the next write takes it along and syncs again. Before, the failed sync was logged and the save counted as landed.
TEST_F(Saving, ASaveWhoseFolderTheDiskDoesNotSyncWaitsAndIsWrittenAgain) {
    auto [jar, pot] = BootTwoJars();
    Files::SetDurable(true);
    bool followed = false;
    // The temporary file's sync, then its folder's.
    Files::FailOperation(FileOperation::Sync, 2, EIO, true);
    jar.coins = 2;
    EXPECT_FALSE(jar.Persistence().Save());
    EXPECT_EQ(ReadFile(file), "\x91\x02");
    EXPECT_TRUE(WaitingSaves::IsFailing());
    WaitingSaves::WhenLanded([&] { followed = true; });
    RunFrames(2);
    EXPECT_FALSE(followed);

    const int syncs = Files::OperationCount(FileOperation::Sync);
    pot.coins = 3;
    EXPECT_TRUE(pot.Persistence().Save());
    // Both files again, the journal and the folder, each synced.
    EXPECT_GT(Files::OperationCount(FileOperation::Sync) - syncs, 3);
    RunFrames(2);
    EXPECT_TRUE(followed);
    EXPECT_FALSE(WaitingSaves::IsFailing());
    EXPECT_EQ(ReadFile(file), "\x91\x02");
    EXPECT_EQ(ReadFile("Pot_v2.gd"), "\x91\x03");
    Files::ClearFaults();
    Files::SetDurable(false);
}

// Such a file costs no other file its saves: the rest of each change lands. But the change has not landed whole, so
// saving fails until the file lands too, and what is to follow it (a store's confirmation) waits for that. Before,
// the file was dropped, the change counted as landed and what followed ran, and no one heard that saving failed.
TEST_F(Saving, AFileWhosePlaceCanNeverTakeOneWaitsAndHoldsBackWhatFollows) {
    auto [jar, pot] = BootTwoJars();
    for (const std::string blocked : {"Pot_v2.gd", "Pot_v2.gd.tmp"}) {
        SCOPED_TRACE(blocked);
        std::filesystem::create_directories(dataFolder / blocked / "inside");
        bool followed = false;
        for (const int coins : {1, 2}) {
            SaveTransaction change;
            jar.coins = pot.coins = coins;
            jar.Persistence().Save();
            pot.Persistence().Save();
            // Not all of it, but the rest.
            EXPECT_FALSE(change.Commit());
            EXPECT_EQ(ReadFile(file), "\x91"s + static_cast<char>(coins));
            WaitingSaves::WhenLanded([&] { followed = true; });
        }
        EXPECT_TRUE(jar.Persistence().Save());
        RunFrames();
        EXPECT_FALSE(followed);
        EXPECT_TRUE(WaitingSaves::IsFailing());
        EXPECT_FALSE(WaitingSaves::IsDiskFull());
        EXPECT_EQ(pot.Persistence().Load().coins, 2);

        std::filesystem::remove_all(dataFolder / blocked);
        EXPECT_TRUE(jar.Persistence().Save());
        RunFrames();
        EXPECT_TRUE(followed);
        EXPECT_FALSE(WaitingSaves::IsFailing());
        EXPECT_EQ(ReadFile("Pot_v2.gd"), "\x91\x02");
        std::filesystem::remove(dataFolder / "Pot_v2.gd");
    }
}

// Asked before a step that cannot be undone, of files that may not have been written yet.
TEST_F(Saving, AFileThatCanNeverLandIsToldBeforeItIsWrittenAndSavingFailsWhileItStands) {
    JarModule& jar = BootJar();
    const auto ledger = dataFolder / "ledger";
    EXPECT_TRUE(PersistenceManagerBase::CanAllLand({ledger}));
    for (const auto& blocked : {dataFolder / "ledger.tmp", dataFolder / file}) {
        SCOPED_TRACE(blocked.filename().string());
        std::filesystem::remove(blocked);
        std::filesystem::create_directories(blocked / "inside");
        EXPECT_FALSE(PersistenceManagerBase::CanAllLand({ledger}));
        RunFrames();
        EXPECT_TRUE(WaitingSaves::IsFailing());
        std::filesystem::remove_all(blocked);
        EXPECT_TRUE(PersistenceManagerBase::CanAllLand({ledger}));
        ++jar.coins;
        EXPECT_TRUE(jar.Persistence().Save());
        RunFrames();
        EXPECT_FALSE(WaitingSaves::IsFailing());
    }
}

TEST_F(Saving, TheGameHearsThatSavingFailsUntilASaveLandsAndWhatWaitedForItFollows) {
    JarModule& jar = BootJar();
    std::vector<bool> heard;
    const Tracked listener;
    WaitingSaves::OnFailingChange.Subscribe(&listener, [&](bool failing) { heard.push_back(failing); });
    bool followed = false;
    WaitingSaves::WhenLanded([&] { followed = true; });
    EXPECT_TRUE(followed);

    for (const int error : {EIO, ENOSPC}) {
        Files::FailOperation(FileOperation::Rename, 1, error);
        ++jar.coins;
        EXPECT_FALSE(jar.Persistence().Save());
        EXPECT_EQ(WaitingSaves::IsDiskFull(), error == ENOSPC);
    }
    followed = false;
    WaitingSaves::WhenLanded([&] { followed = true; });
    RunFrames();
    EXPECT_TRUE(WaitingSaves::IsFailing());
    EXPECT_THAT(heard, testing::ElementsAre(true));
    EXPECT_FALSE(followed);

    Files::ClearFaults();
    jar.coins = 3;
    FileWriter::SetLockstep(false);
    jar.Persistence().SaveAsync();
    FileWriter::Flush();
    RunFrames();
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
    EXPECT_TRUE(followed);
    EXPECT_EQ(ReadFile(file), "\x91\x03");
}

TEST_F(Saving, ADamagedFileIsLoggedAndGivesANewRecord) {
    JarModule& jar = BootJar();
    int errors = 0;
    for (const Bytes& contents : {""s, "\x91"s, "\x91\xa1x"s}) {
        WriteFile(file, contents);
        EXPECT_EQ(jar.Persistence().Load().coins, 0);
        EXPECT_EQ(CountLogged("[ERROR]"), ++errors);
        EXPECT_EQ(std::filesystem::file_size(dataFolder / file), contents.size());
    }
    WriteFile(file, "\xc0");
    EXPECT_EQ(jar.Persistence().Load().coins, 0);
    EXPECT_EQ(CountLogged("[ERROR]"), errors);
}

// What the disk tells of a save's size is not what it holds: one that lies is read whole all the same, and is no
// damage. A save over its limit, which the game never writes, is not taken for damage either, which would start it
// afresh and write over it: the game stops, naming it. Before, the first was read as empty, and both were logged as
// damage and gave a new record.
TEST_F(Saving, ASizeThatLiesIsNoDamageAndASaveOverItsLimitStopsTheGame) {
    WriteFile(file, "\x91\x07");
    JarModule& jar = BootJar();
    for (const std::uint64_t size : {0, 1, 3}) {
        Files::LieAboutSizeOf(dataFolder / file, size);
        EXPECT_EQ(jar.Persistence().Load().coins, 7) << size;
    }
    EXPECT_EQ(CountLogged("[ERROR]"), 0);

    const Bytes large = "\x91\x05"s + Bytes(Files::MaxSize, 'x');
    WriteFile(file, large);
    EXPECT_THROW(jar.Persistence().Load(), GameStopped);
    EXPECT_THAT(GameFailure::Reason(),
                testing::StartsWith("the save " + (dataFolder / file).string() +
                                    " cannot be read (it is larger than the game ever writes it), and the game stops "
                                    "rather than write over it"));
    jar.coins = 9;
    EXPECT_FALSE(jar.Persistence().Save());
    FileWriter::Flush();
    EXPECT_EQ(std::filesystem::file_size(dataFolder / file), large.size());
}

TEST_F(Saving, TheVersionHeaderIsWrittenAndNeverChecked) {
    WriteFile(file, "????\x91\x06 and a tail");
    JarModule& jar =
        BootJar("{versionName: v2, persistenceProvider: {MsgPackWithVersionPersistenceProvider: {version: 258}}}");
    jar.Persistence().Save();
    EXPECT_EQ(ReadFile(file), "\x02\x01\x00\x00\x91\x06"s);
    for (const char* contents : {"??", "????"}) {
        WriteFile(file, contents);
        EXPECT_EQ(jar.Persistence().Load().coins, 0);
    }
    EXPECT_EQ(CountLogged("[ERROR]"), 2);
}

}
}
