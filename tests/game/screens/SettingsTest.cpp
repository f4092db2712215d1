/*
 * Checks how the game's saves are packed into one archive and restored, and then the settings
 * screens that start this. The first group of tests calls SaveArchive directly on files in the
 * data folder, with disk faults injected between the steps. The second boots the whole game and
 * works it through a simulated player, down to the relaunch. Both read the same signal: a restore
 * that counts as made leaves saving locked, while a refused one leaves files and lock as they
 * were.
 */
#include "drive/Player.h"
#include "engine/core/GameFailure.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/services/cloud_save/CloudSaveModule.h"
#include "framework/services/rate_us/RateUsModule.h"
#include "game/screens/rate_us/RateUsScreen.h"
#include "game/screens/settings/cloud/SaveArchive.h"
#include "game/state/player/GameStateModule.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/services/ServiceFaults.h"
#include "support/GameTest.h"

namespace com::Ostavel::Mirefold {
namespace {

class SaveArchiveTest : public GameTest {
protected:
    SaveArchiveTest() {
        Boot();
        WriteFile("A.gd", "old");
    }

    /// An archive made by Python, whose `writestr(name, contents)` the script knows as `add`.
    Bytes Archive(const std::string& script) {
        // The script is indented into the `with` block, so it must stay on one line, its
        // statements joined by semicolons. Python writes the archive's directory when that block
        // ends.
        WriteFile("services/pack.py",
                  "import zipfile\nwith zipfile.ZipFile('in.zip', 'w', zipfile.ZIP_DEFLATED) as z:\n"
                  "    add = z.writestr\n    " +
                      script);
        EXPECT_EQ(std::system(fmt::format("cd '{}/services' && /usr/bin/python3 pack.py", dataFolder.string()).c_str()),
                  0);
        return ReadFile("services/in.zip");
    }
    // Expects A.gd to hold "old" and saving to be unlocked beforehand. After a restore that
    // succeeded, the lock must be released first, or the last check fails.
    void ExpectRefused(const Bytes& archive) {
        EXPECT_THROW(SaveArchive::Restore(archive, *ModulesManager::Current()), std::runtime_error);
        EXPECT_EQ(ReadFile("A.gd"), "old");
        EXPECT_FALSE(HasFile("A.gd.tmp"));
        EXPECT_FALSE(ModulesManager::Current()->LockSaveGame());
    }
};

TEST_F(SaveArchiveTest, RestoresItsOwnFilesAndLeavesTheRest) {
    const Bytes archive = SaveArchive::Pack();
    // Later.gd is written only after packing, so the archive doesn't know it. The preferences keep
    // their new text because they are no part of the archive.
    for (const char* name : {"A.gd", "Later.gd", "preferences.json"})
        WriteFile(name, "new");

    SaveArchive::Restore(archive, *ModulesManager::Current());
    EXPECT_EQ(ReadFile("A.gd"), "old");
    EXPECT_EQ(ReadFile("Later.gd"), "new");
    EXPECT_EQ(ReadFile("preferences.json"), "new");
    // The lock stays on so that the running game, which still holds its state from before the
    // restore, cannot save it over the restored files.
    EXPECT_TRUE(ModulesManager::Current()->LockSaveGame());
}

// What waited for the disk is older than the saves restored, and must not land over them.
TEST_F(SaveArchiveTest, ARestoreDropsTheSavesThatWaitForTheDisk) {
    const Bytes archive = SaveArchive::Pack();
    // The first write fails, so "unsaved" is left waiting for the disk. The fault is cleared
    // before the restore, which needs a working disk.
    Files::FailOperation(FileOperation::Write, 1, ENOSPC);
    SaveTransaction::Write(dataFolder / "A.gd", "unsaved");
    Files::ClearFaults();
    SaveArchive::Restore(archive, *ModulesManager::Current());
    // This later save gives anything still waiting a chance to reach the disk. Without it, A.gd
    // could read "old" merely because nothing had been written since.
    SaveTransaction::Write(dataFolder / "B.gd", "later");
    EXPECT_EQ(ReadFile("A.gd"), "old");
    EXPECT_EQ(ReadFile("B.gd"), "later");
}

// A disk that refuses a rename once the restore's journal has landed leaves a restore that the next start completes:
// it counts as made, so that the game starts again, rather than playing on and saving its old state over it.
TEST_F(SaveArchiveTest, ARestoreThatTheDiskCutsShortAfterItsJournalIsMadeAtTheNextStart) {
    const Bytes archive = Archive("add('A.gd', 'new'); add('B.gd', 'new')");
    WriteFile("B.gd", "old");
    // The journal's own rename is the first.
    Files::FailOperation(FileOperation::Rename, 3, EIO, true);
    SaveArchive::Restore(archive, *ModulesManager::Current());
    Files::ClearFaults();
    EXPECT_TRUE(ModulesManager::Current()->LockSaveGame());
    // Joining both texts leaves open which save was moved first: "newold", "oldnew" and "oldold"
    // all pass, and only a finished restore gives "newnew".
    EXPECT_NE(ReadFile("A.gd") + ReadFile("B.gd"), "newnew");

    Files::FinishChange(dataFolder);
    EXPECT_EQ(ReadFile("A.gd") + ReadFile("B.gd"), "newnew");
}

// A save whose size lies as the archive is packed is packed whole, and one that lies at every try stops the game rather
// than be packed. Before, it was packed as an empty file, without a word, and loading that archive later wiped that
// part of the game. A delivered list past the largest save, which its own limit allows, is packed and restored too.
TEST_F(SaveArchiveTest, ASaveWhoseSizeLiesIsPackedWholeOrNotAtAll) {
    // One byte past the limit for ordinary saves, the smallest size that shows this file has a
    // limit of its own.
    const Bytes list(Files::MaxSize + 1, 'x');
    WriteFile("DeliveredPurchases.gd", list);
    Files::LieAboutSizeOf(dataFolder / "A.gd", 0);
    const Bytes archive = SaveArchive::Pack();
    WriteFile("A.gd", "new");
    WriteFile("DeliveredPurchases.gd", "new");
    SaveArchive::Restore(archive, *ModulesManager::Current());
    EXPECT_EQ(ReadFile("A.gd"), "old");
    EXPECT_EQ(ReadFile("DeliveredPurchases.gd"), list);

    // The restore above left saving locked, so the lock is released before packing is tried again.
    ModulesManager::Current()->SetLockSaveGame(false);
    Files::LieAboutSizeOf(dataFolder / "A.gd", 0, false);
    EXPECT_THROW(SaveArchive::Pack(), GameStopped);
    EXPECT_THAT(GameFailure::Reason(), testing::HasSubstr("A.gd cannot be read (Input/output error)"));
    Files::ClearFaults();
}

TEST_F(SaveArchiveTest, AStockUnzipReadsWhatWasPacked) {
    // The length 2 is passed because the literal starts with a zero byte, at which a plain C
    // string would end. The file is 5002 bytes: a long run that compresses well, then two bytes
    // that text handling could spoil.
    WriteFile("B.gd", Bytes(5000, 'b') + Bytes("\0\xff", 2));
    WriteFile("notes.txt", "not a save");
    SaveArchive::Pack();
    const auto unzip = [&](const std::string& arguments) {
        // Each call overwrites the same output file, so its contents are returned as a copy. A
        // nonzero exit status from unzip fails the test.
        const std::string command =
            fmt::format("cd '{}' && /usr/bin/unzip {} > services/unzipped", dataFolder.string(), arguments);
        EXPECT_EQ(std::system(command.c_str()), 0) << arguments;
        return ReadFile("services/unzipped");
    };
    unzip("-tq savedata.zip");
    const Bytes names = unzip("-Z1 savedata.zip");
    EXPECT_NE(names.find("A.gd\n"), Bytes::npos);
    EXPECT_EQ(names.find("notes.txt"), Bytes::npos);
    // The archive lies in the folder it is packed from, so it must not list itself.
    EXPECT_EQ(names.find("savedata"), Bytes::npos);
    EXPECT_EQ(unzip("-p savedata.zip B.gd"), ReadFile("B.gd"));
    EXPECT_EQ(unzip("-p savedata.zip A.gd"), "old");
}

TEST_F(SaveArchiveTest, RefusesAllOfAnArchiveWithAnythingButSaveFiles) {
    // The doubled backslashes pass through two languages: C++ hands Python two, and Python reads
    // them as one. With a single one, Python would take \x for a hex escape and reject the script.
    for (const std::string name :
         {"../x.gd", "/tmp/x.gd", "sub/x.gd", "..\\\\x.gd", "./B.gd", ".gd", "preferences.json"}) {
        SCOPED_TRACE(name);
        // A good A.gd comes first each time, so a restore that wrote entries as it met them would
        // be caught by the check that A.gd is still "old".
        ExpectRefused(Archive("add('A.gd', 'new'); add('" + name + "', 'x')"));
    }
    ExpectRefused(Archive("pass"));
    // Twenty mebibytes of zeros deflate to very little, so the refusal has to come from the
    // unpacked size and not the archive's.
    ExpectRefused(Archive("add('A.gd', 'new'); add('Huge.gd', bytes(20 << 20))"));
    ExpectRefused(Archive("[add(f'{i}.gd', 'x') for i in range(2000)]"));
    // A zip's end record is its last part, so keeping just the first 60 bytes loses it.
    ExpectRefused(Archive("add('A.gd', 'new')").substr(0, 60));
    ExpectRefused("");
}

TEST_F(SaveArchiveTest, ReplacesNoFileWhenOneCannotBeWritten) {
    Files::FailWritesOf(dataFolder / "B.gd", EIO);
    ExpectRefused(Archive("add('A.gd', 'new'); add('B.gd', 'new')"));
    Files::ClearFaults();
    // Nor when one could never land: a folder that holds something lies at its temporary file's place.
    std::filesystem::create_directories(dataFolder / "B.gd.tmp/inside");
    ExpectRefused(Archive("add('A.gd', 'new'); add('B.gd', 'new')"));
}

class SettingsTest : public GameTest {
protected:
    // Waits for the target before tapping, since the screen that holds it may still be opening
    // after the previous press.
    void Press(std::string_view target) {
        player.Until(target);
        player.Tap(target);
    }
    void OpenCloud() {
        BootWholeGame();
        Press("Menu/Settings");
        Press("Account/Cloud");
    }

    Drive::Player player{clock};
};

TEST_F(SettingsTest, SavesOnceHoweverOftenTheQuestionWasOpened) {
    OpenCloud();
    Press("Panel/Save");
    // Going back closes the question unanswered. If each opening added another handler for the
    // answer, the single confirmation below would save twice and the count would be 2.
    player.Back();
    Press("Panel/Save");
    Press("ConfirmSave/Panel/Confirm");
    player.Until("\"Time played\"");
    EXPECT_EQ(CountLogged("Zip file writed!"), 1);
}

TEST_F(SettingsTest, FreesTheScreenWhenTheGameCannotBePacked) {
    // Makes savedata.zip a folder with something in it, so the archive cannot be written at that
    // path.
    WriteFile("savedata.zip/in-the-way", "");
    OpenCloud();
    Press("Panel/Save");
    Press("ConfirmSave/Panel/Confirm");
    player.Until("Panel/Save");
    player.Expect("\"No saved game\"");
}

TEST_F(SettingsTest, ARefusedGameChangesNothingAndASoundOneRestartsWithItsPlayedTime) {
    OpenCloud();
    Press("Panel/Save");
    Press("ConfirmSave/Panel/Confirm");
    player.Until("\"Your saved game\"");
    ICloudSaveProvider& cloud = Get<CloudSaveModule>().Controller();
    // Whole seconds, because the restored preference is compared for equality at the end.
    const float savedTimePlayed = std::trunc(cloud.TotalTimePlayed());
    player.Wait(60);
    // A marker unlike the saved time: it must still be 1 after each refused load, and give way to
    // the saved time after the good one.
    Preferences::SetFloat("TotalTimePlayed", 1);
    const Bytes economy = ReadFile("Economy_2.gd");

    for (const char* fault : {"damaged-data", "empty-data"}) {
        SCOPED_TRACE(fault);
        ServiceFaults::Set("cloud", "ok");
        ServiceFaults::Set("cloud", fault);
        Press("Panel/Load");
        Press("ConfirmLoad/Panel/Confirm");
        player.Until("Panel/Load");
        EXPECT_FALSE(ModulesManager::Current()->LockSaveGame());
        EXPECT_EQ(Preferences::GetFloat("TotalTimePlayed"), 1);
        // The cloud's figure has to keep counting through a refused load. After the 60 seconds
        // waited, a saved time of 10 must have grown past 60.
        EXPECT_GT(cloud.TotalTimePlayed(), savedTimePlayed + 50);
        EXPECT_FALSE(Device::IsRelaunchRequested());
    }
    EXPECT_EQ(ReadFile("Economy_2.gd"), economy);

    ServiceFaults::Set("cloud", "ok");
    Press("Panel/Load");
    Press("ConfirmLoad/Panel/Confirm");
    // The relaunch ends the game from inside the wait, so it shows up as an exception here. The
    // checks below read state that outlasts it.
    EXPECT_THROW(player.Wait(5), Drive::GameEnded);
    EXPECT_TRUE(Device::IsRelaunchRequested());
    EXPECT_TRUE(ModulesManager::Current()->LockSaveGame());
    EXPECT_EQ(Preferences::GetFloat("TotalTimePlayed"), savedTimePlayed);
}

TEST_F(SettingsTest, TakesItsPanelWithItAndOpensAgain) {
    OpenCloud();
    EXPECT_FALSE(player.CanTap("Panel/Credits"));
    // Only the front screen is hidden, yet the list must end up empty, so the cloud panel opened
    // from it has to go too.
    ViewManager::CurrentScreens().front()->Hide();
    EXPECT_TRUE(ViewManager::CurrentScreens().empty());
    Press("Menu/Settings");
    Press("Panel/Credits");
    EXPECT_EQ(ViewManager::CurrentScreen(), EScreen::Settings_Credits);
}

TEST_F(SettingsTest, AcceptingTheTermsMovesTheFirstTimeFlowOn) {
    termsAccepted = false;
    BootWholeGame();
    Press("\"Accept\"");
    EXPECT_EQ(FtueStateController::CurrentFirstTimeFlowStep(), EFirstTimeFlowStep::TermsOfUse_Accept);
}

TEST_F(SettingsTest, AsksForARatingOnlyAtAQuietMoment) {
    BootWholeGame();
    Press("Menu/Settings");
    RateUsView& view = *Scenes::Find<RateUsView>();
    // The request is made while the settings are open, then held back by the tutorial. The view
    // may appear only once both are over, and that counts as one display.
    view.InitShow();
    player.Wait(3);
    player.Back();
    GameStateManager::SetIsTutorialActive(true);
    player.Wait(3);
    EXPECT_FALSE(view.IsVisible());
    GameStateManager::SetIsTutorialActive(false);

    Press("Panel/Dislike");
    const RateUsController& rating = Get<RateUsModule>().Controller();
    EXPECT_EQ(rating.TimesDisplayed(), 1);
    Press("Panel/SmallRate");
    player.Until("\"Guest book\"");
    EXPECT_FALSE(view.IsVisible());
}

}
}
