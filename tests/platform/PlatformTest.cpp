#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Disk.h"
#include "platform/files/Files.h"
#include "platform/services/LocalService.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <map>
#include <set>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <tuple>
#include <unistd.h>

namespace com::Ostavel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using PlatformTest = HalcyraFramework::GameTest;

TEST_F(PlatformTest, TheDataFolderMustBeWritableAndFree) {
    WriteFile("plain", "");
    EXPECT_THAT([&] { DataFolder::Open(dataFolder / "plain/saves"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));

    StartPlatform();
    const auto openAgain = [&] {
        try {
            DataFolder::Open(dataFolder);
        } catch (const std::exception& error) {
            std::fputs(error.what(), stderr);
        }
        _exit(0);
    };
    EXPECT_EXIT(openAgain(), testing::ExitedWithCode(0), "already running");
}

TEST_F(PlatformTest, AWriteThatTheDiskCutsShortLeavesThePreviousFileWhole) {
    WriteFile("Record_1.gd", "before");
    const auto file = dataFolder / "Record_1.gd";
    // In a process of its own, whose disk takes no more than a few bytes of a file, as a full one.
    const auto writeOnAFullDisk = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{.rlim_cur = 4, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        bool refused = false;
        try {
            Files::Replace(file, std::string(100, 'x'));
        } catch (const std::system_error&) {
            refused = true;
        }
        // The limit holds for what the test reports too.
        const rlimit any{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &any);
        std::fprintf(stderr, "%s, %s, %s", refused ? "refused" : "written", Files::Read(file).c_str(),
                     Files::Exists(file.string() + ".tmp") ? "leftover" : "no leftover");
        _exit(0);
    };
    EXPECT_EXIT(writeOnAFullDisk(), testing::ExitedWithCode(0), "refused, before, no leftover");
    EXPECT_EQ(Files::Read(file), "before");
}

// A sandbox may refuse a system call that it does not know, as older container runtimes do with openat2, with EPERM
// rather than ENOSYS; the data folder is then walked a folder at a time all the same.
TEST_F(PlatformTest, AKernelThatRefusesOpenat2StillReachesTheFilesBelowTheDataFolder) {
    if (prctl(PR_GET_SECCOMP, 0, 0, 0, 0) < 0)
        GTEST_SKIP() << "this kernel has no seccomp";
    const TemporaryFolder outside("outside");
    std::ofstream(outside / "x.gd") << "outside";
    const auto openWithoutOpenat2 = [&] {
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog program{.len = std::size(filter), .filter = filter};
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
            std::fprintf(stderr, "the filter could not be set");
            _exit(1);
        }
        try {
            DataFolder::Open(dataFolder);
            Files::Replace(dataFolder / "services" / "store.state.json", "{}");
            std::fprintf(stderr, "%s",
                         Files::Read(dataFolder / "services" / "store.state.json") == "{}" ? "reached" : "");
            // The walk follows no link either.
            std::filesystem::create_directory_symlink(outside.Path(), dataFolder / "sub");
            Files::Read(dataFolder / "sub" / "x.gd");
            std::fprintf(stderr, ", followed");
        } catch (const std::exception& failure) {
            std::fprintf(stderr, ", %s", failure.what());
        }
        try {
            DataFolder::Close();
            std::filesystem::remove_all(dataFolder / "services");
            std::filesystem::create_directory_symlink(outside.Path(), dataFolder / "services");
            DataFolder::Open(dataFolder);
            std::fprintf(stderr, "; started");
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "; %s", failure.what());
        }
        _exit(0);
    };
    EXPECT_EXIT(openWithoutOpenat2(), testing::ExitedWithCode(0),
                "^reached, cannot read .*sub/x.gd.*; .*services.*link");
    EXPECT_EQ(Files::Read(outside / "x.gd"), "outside");
}

TEST_F(PlatformTest, NothingLyingWhereATemporaryFileGoesIsWrittenThrough) {
    const auto save = dataFolder / "Economy_2.gd";
    const auto temporary = save.string() + ".tmp";
    const auto target = dataFolder / "elsewhere/precious";
    const std::map<std::string, std::function<void()>> placers{
        {"link", [&] { std::filesystem::create_symlink(target, temporary); }},
        {"pipe", [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0644), 0); }},
        {"folder", [&] { std::filesystem::create_directories(temporary + "/inside"); }},
    };
    for (const auto& [kind, place] : placers) {
        SCOPED_TRACE(kind);
        WriteFile("elsewhere/precious", "untouched");
        WriteFile("Economy_2.gd", "before");
        place();
        const bool landed = kind != "folder";
        if (landed)
            Files::Replace(save, "after");
        else
            EXPECT_THROW(Files::Replace(save, "after"), std::runtime_error);
        EXPECT_EQ(Files::Read(save), landed ? "after" : "before");
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(save)));
        EXPECT_EQ(Files::Read(target), "untouched");
        EXPECT_EQ(Files::Exists(temporary), !landed);
        std::filesystem::remove_all(temporary);
    }

    std::filesystem::create_symlink(target, dataFolder / "till.log");
    EXPECT_THROW(Files::AppendLine(dataFolder / "till.log", "line"), std::runtime_error);
    EXPECT_EQ(Files::Read(target), "untouched");
}

TEST_F(PlatformTest, AChangeOfSeveralFilesCutShortIsFinishedOrUndoneAtTheNextStart) {
    // A rename the disk refuses stops a change just where a kill among its renames would. The journal's own is the
    // first, then come "Bag", "Bank" and "Box": with the third refused, "Bag" is renamed before it and "Box" not.
    const auto cutShort = [&](int refusedRename) {
        for (const char* name : {"Bag.gd", "Bank.gd", "Box.gd"})
            WriteFile(name, "old");
        std::map<std::filesystem::path, std::string_view> change;
        for (const char* name : {"Bag.gd", "Bank.gd", "Box.gd"})
            change[dataFolder / name] = "new";
        Files::FailOperation(FileOperation::Rename, refusedRename, EIO, true);
        EXPECT_THROW(Files::ReplaceAll(change, dataFolder), std::system_error);
        Files::ClearFaults();
    };
    const auto contents = [&] {
        std::string all;
        for (const char* name : {"Bag.gd", "Bank.gd", "Box.gd"})
            all += ReadFile(name) + " ";
        return all;
    };
    const auto leftovers = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder))
            count += entry.path().extension() == ".tmp" || entry.path().filename() == Files::JournalName;
        return count;
    };

    cutShort(3);
    EXPECT_EQ(contents(), "new old old ");
    WriteFile("services/till.state.json.tmp", "half a sta");
    StartPlatform();
    EXPECT_EQ(contents(), "new new new ");
    EXPECT_EQ(leftovers(), 0);

    // A journal cut short vouches for nothing: the change never began.
    DataFolder::Close();
    cutShort(2);
    const auto journal = dataFolder / Files::JournalName;
    std::filesystem::resize_file(journal, std::filesystem::file_size(journal) - 3);
    DataFolder::Open(dataFolder);
    EXPECT_EQ(contents(), "old old old ");
    EXPECT_EQ(leftovers(), 0);
    EXPECT_EQ(CountLogged("changes.journal is ignored, and its change undone: it is torn"), 1);
}

TEST_F(PlatformTest, AChangeThatTheDiskFailsAtAnyStepLeavesEveryFileOldOrEveryFileNew) {
    // With the waits for the disk, which simulated runs skip, so that the syncs fail too.
    Files::SetDurable(true);
    const std::vector<std::string> names{"Bag.gd", "Bank.gd", "services/Box.gd"};
    const auto contents = [&] {
        std::set<std::string> all;
        for (const std::string& name : names)
            all.insert(ReadFile(name));
        return all;
    };
    const auto leftovers = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder))
            count += entry.path().extension() == ".tmp" || entry.path().filename() == Files::JournalName;
        return count;
    };
    for (const FileOperation operation :
         {FileOperation::Write, FileOperation::Sync, FileOperation::Rename, FileOperation::Remove}) {
        for (const int error : {ENOSPC, EIO}) {
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(operation) << " " << error << " " << nth);
                for (const std::string& name : names)
                    WriteFile(name, "old");
                std::map<std::filesystem::path, std::string_view> change;
                for (const std::string& name : names)
                    change[dataFolder / name] = "new";

                const int before = Files::OperationCount(operation);
                Files::FailOperation(operation, nth, error);
                int failure = 0;
                bool decided = false;
                try {
                    Files::ReplaceAll(change, dataFolder);
                } catch (const std::system_error& refused) {
                    failure = refused.code().value();
                    decided = dynamic_cast<const DecidedChange*>(&refused) != nullptr;
                }
                const bool untouched = Files::OperationCount(operation) - before < nth;
                Files::ClearFaults();
                // The next start.
                Files::FinishChange(dataFolder);
                EXPECT_EQ(contents().size(), 1u);
                EXPECT_EQ(leftovers(), 0);
                // A change that says it was decided is the one that the next start finishes; any other failure
                // changed nothing.
                EXPECT_EQ(contents(), std::set<std::string>{failure == 0 || decided ? "new" : "old"});
                if (untouched) {
                    EXPECT_EQ(failure, 0);
                    EXPECT_GT(nth, 1);
                    break;
                }
                EXPECT_EQ(failure, error);
            }
        }
    }
    Files::SetDurable(false);
}

// A power cut keeps what was synced, the bytes of a file and the names of a folder, and may lose anything else: all
// of it, or a part, as the seed says.
TEST_F(PlatformTest, APowerCutKeepsWhatWasSyncedAndMayLoseTheRest) {
    StartPlatform();
    const auto append = [&](const char* name, std::string_view bytes, bool sync) {
        const std::string path = (dataFolder / name).string();
        const int file = FileLayer::CreateAt(AT_FDCWD, path.c_str(), O_WRONLY | O_CREAT | O_APPEND, path);
        ASSERT_GE(file, 0);
        EXPECT_EQ(FileLayer::WriteSome(file, bytes.data(), bytes.size()), std::ssize(bytes));
        if (sync) {
            EXPECT_EQ(FileLayer::Sync(file), 0);
        }
        close(file);
    };
    std::map<std::string, std::set<std::string>> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        for (const char* name :
             {"Written.gd", "Synced.gd", "Renamed.gd", "RenamedAndSynced.gd", "Changed.gd", "AlsoChanged.gd"})
            WriteFile(name, "old");
        std::filesystem::remove(dataFolder / "New.gd");
        Files::SimulatePowerCuts(dataFolder, seed);

        append("Written.gd", " more", false);
        append("Synced.gd", " more", true);
        append("New.gd", "new", true);
        // Its bytes are synced, its name is not.
        Files::Replace(dataFolder / "Renamed.gd", "new");
        Files::Replace(dataFolder / "RenamedAndSynced.gd", "new");
        const int folder = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY);
        EXPECT_EQ(FileLayer::Sync(folder), 0);
        close(folder);
        // A journaled change syncs all it relies on; a rename after it may be undone.
        Files::ReplaceAll({{dataFolder / "Changed.gd", "new"}, {dataFolder / "AlsoChanged.gd", "new"}}, dataFolder);
        Files::Replace(dataFolder / "Renamed.gd", "newer");
        ASSERT_TRUE(Files::CutPower());

        const std::string written = ReadFile("Written.gd");
        EXPECT_TRUE(std::string_view("old more").starts_with(written) && written.starts_with("old")) << written;
        seen["Written.gd"].insert(written);
        EXPECT_EQ(ReadFile("Synced.gd"), "old more");
        EXPECT_EQ(ReadFile("New.gd"), "new");
        seen["Renamed.gd"].insert(ReadFile("Renamed.gd"));
        EXPECT_EQ(ReadFile("RenamedAndSynced.gd"), "new");
        EXPECT_EQ(ReadFile("Changed.gd") + ReadFile("AlsoChanged.gd"), "newnew");
    }
    // Both what is lost and what a cut may keep all the same.
    EXPECT_THAT(seen["Written.gd"], testing::IsSupersetOf({"old", "old more"}));
    EXPECT_EQ(seen["Renamed.gd"], (std::set<std::string>{"new", "newer"}));

    // Without a simulation, a cut changes nothing.
    EXPECT_FALSE(Files::CutPower());
}

// A log may be the only record of what it tells: a line that the disk refused, whole or in part, or may not hold,
// is taken back rather than left to tell of what was refused.
TEST_F(PlatformTest, ALineThatTheDiskRefusesIsTakenBack) {
    Files::SetDurable(true);
    const auto log = dataFolder / "till.log";
    Files::AppendLine(log, "charged order-1");
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Sync}) {
        SCOPED_TRACE(static_cast<int>(operation));
        // The opening of the file counts as a write, so the second write is the line's.
        Files::FailOperation(operation, operation == FileOperation::Write ? 2 : 1, EIO, true);
        EXPECT_THROW(Files::AppendLine(log, "charged order-2"), std::system_error);
        Files::ClearFaults();
        EXPECT_EQ(Files::Read(log), "charged order-1\n");
    }
    Files::AppendLine(log, "charged order-3");
    EXPECT_EQ(Files::Read(log), "charged order-1\ncharged order-3\n");
    Files::SetDurable(false);
}

/// A journal as the file layer writes it, for changes that it would never write itself.
std::string Journal(const std::vector<std::tuple<std::string, std::string_view, std::size_t>>& entries) {
    const auto checksum = [](std::string_view bytes, std::size_t size) {
        std::uint64_t hash = 14695981039346656037u;
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ static_cast<unsigned char>(i < bytes.size() ? bytes[i] : '\0')) * 1099511628211u;
        return fmt::format("{:016x}", hash);
    };
    std::string body;
    for (const auto& [name, contents, size] : entries)
        body += checksum(contents, size) + " " + std::to_string(size) + " " + name + "\n";
    return body + "end " + std::to_string(entries.size()) + " " + checksum(body, body.size()) + "\n";
}

TEST_F(PlatformTest, NothingInsideTheDataFolderIsReachedThroughALink) {
    const TemporaryFolder outside("outside");
    std::ofstream(outside / "cloud.1.bin") << "outside";
    std::ofstream(outside / "x.gd") << "outside";
    const auto untouched = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(outside.Path()))
            names.insert(entry.path().filename().string() + "=" + Files::Read(entry.path()));
        return names == std::set<std::string>{"cloud.1.bin=outside", "x.gd=outside"};
    };

    // The folder of the services: a start is refused, and so is every file reached through it.
    std::filesystem::create_directory_symlink(outside.Path(), dataFolder / "services");
    EXPECT_THAT([&] { DataFolder::Open(dataFolder); }, ThrowsMessage<std::runtime_error>(HasSubstr("link")));
    Files::Confine(dataFolder);
    const auto services = dataFolder / "services";
    EXPECT_THROW(Files::Replace(services / "store.state.json", "{}"), std::system_error);
    EXPECT_THROW(Files::AppendLine(services / "store.log", "charged"), std::system_error);
    EXPECT_THROW(Files::Remove(services / "cloud.1.bin"), std::system_error);
    EXPECT_THROW(Files::CreateFolders(services / "deeper"), std::system_error);
    EXPECT_TRUE(untouched());
    std::filesystem::remove(services);

    // A change that an interruption left journaled, whose folder is then made a link to a copy of itself outside.
    std::filesystem::create_directories(dataFolder / "sub");
    WriteFile("sub/x.gd", "old");
    WriteFile("A.gd", "old");
    Files::FailOperation(FileOperation::Rename, 3, EIO, true);
    EXPECT_THROW(Files::ReplaceAll({{dataFolder / "A.gd", "new"}, {dataFolder / "sub/x.gd", "new"}}, dataFolder),
                 std::system_error);
    std::filesystem::copy_file(dataFolder / "sub/x.gd.tmp", outside / "x.gd.tmp");
    std::filesystem::remove_all(dataFolder / "sub");
    std::filesystem::create_directory_symlink(outside.Path(), dataFolder / "sub");
    DataFolder::Open(dataFolder);
    EXPECT_EQ(ReadFile("A.gd"), "new");
    EXPECT_FALSE(HasFile(Files::JournalName.data()));
    EXPECT_EQ(Files::Read(outside / "x.gd"), "outside");
    EXPECT_EQ(CountLogged("left out of an earlier change"), 1);
    std::filesystem::remove(outside / "x.gd.tmp");
    EXPECT_TRUE(untouched());

    // A log with a second name, which could lie anywhere.
    std::filesystem::create_hard_link(outside / "x.gd", dataFolder / "services/till.log");
    EXPECT_THAT([&] { Files::AppendLine(dataFolder / "services/till.log", "line"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another link")));
    std::filesystem::remove(dataFolder / "services/till.log");
    EXPECT_TRUE(untouched());

    // The lock, a link to nothing yet.
    DataFolder::Close();
    std::filesystem::remove(dataFolder / "instance.lock");
    std::filesystem::create_symlink(outside / "made", dataFolder / "instance.lock");
    EXPECT_THAT([&] { DataFolder::Open(dataFolder); }, ThrowsMessage<std::runtime_error>(HasSubstr("link")));
    EXPECT_FALSE(std::filesystem::exists(outside / "made"));
    EXPECT_TRUE(untouched());
}

TEST_F(PlatformTest, NoEntryOfAJournalStopsAStartForGood) {
    WriteFile("Economy_2.gd", "old");
    std::filesystem::create_directories(dataFolder / "GameStateModule_v3.gd/inside");
    WriteFile("GameStateModule_v3.gd.tmp", "new");
    WriteFile("Bag.gd.tmp", "new");
    // Sparse, and one byte over the largest file.
    const std::size_t large = Files::MaxSize + 1;
    std::ofstream(dataFolder / "Big.gd.tmp").close();
    std::filesystem::resize_file(dataFolder / "Big.gd.tmp", large);
    WriteFile(Files::JournalName.data(), Journal({
                                             {"Bag.gd", "new", 3},
                                             {"Big.gd", "", large},
                                             {"Economy_2.gd/x", "new", 3},
                                             {"GameStateModule_v3.gd", "new", 3},
                                             {std::string(300, 'n') + ".gd", "new", 3},
                                         }));

    StartPlatform();
    EXPECT_EQ(ReadFile("Bag.gd"), "new");
    EXPECT_EQ(ReadFile("Economy_2.gd"), "old");
    EXPECT_FALSE(HasFile("Big.gd"));
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "GameStateModule_v3.gd/inside"));
    EXPECT_EQ(CountLogged("left out of an earlier change"), 4);
    for (const char* leftover : {"changes.journal", "Bag.gd.tmp", "Big.gd.tmp", "GameStateModule_v3.gd.tmp"})
        EXPECT_FALSE(HasFile(leftover)) << leftover;

    // A journal that no change wrote is said to be ignored, and why.
    DataFolder::Close();
    WriteFile(Files::JournalName.data(), Journal({{"../Bag.gd", "new", 3}}));
    DataFolder::Open(dataFolder);
    EXPECT_EQ(CountLogged("lies outside its folder"), 1);
    EXPECT_FALSE(HasFile(Files::JournalName.data()));
}

TEST_F(PlatformTest, AFileWhosePlaceCanNeverTakeItIsLeftOutOfAChangeAndTheRestLands) {
    StartPlatform();
    WriteFile("Economy_2.gd", "plain");
    std::filesystem::create_directories(dataFolder / "GameStateModule_v3.gd/inside");
    std::filesystem::create_directories(dataFolder / "Bank.gd.tmp/inside");
    std::filesystem::create_directories(dataFolder / "Box.gd.tmp");
    std::filesystem::create_directory_symlink(dataFolder / "elsewhere", dataFolder / "linked");
    const std::map<std::string, bool> holds{
        {"Bag.gd", true},          {"Economy_2.gd", true},           {"Box.gd", true},
        {"Economy_2.gd/x", false}, {"GameStateModule_v3.gd", false}, {"Bank.gd", false},
        {"linked/Bag.gd", false},  {std::string(253, 'n'), false},
    };
    for (const auto& [name, holds] : holds)
        EXPECT_EQ(Files::CanHold(dataFolder / name), holds) << name;

    std::map<std::filesystem::path, std::string_view> change;
    for (const char* name : {"Bag.gd", "Bank.gd", "Box.gd", "GameStateModule_v3.gd"})
        change[dataFolder / name] = "new";
    EXPECT_EQ(Files::ReplaceAll(change, dataFolder),
              (std::vector<std::filesystem::path>{dataFolder / "Bank.gd", dataFolder / "GameStateModule_v3.gd"}));
    EXPECT_EQ(ReadFile("Bag.gd") + ReadFile("Box.gd"), "newnew");
    EXPECT_EQ(CountLogged("left out of a change"), 2);
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "Bank.gd.tmp/inside"));
}

TEST_F(PlatformTest, ASaveThatIsThereAndCannotBeReadStopsTheStartAndIsNeverWrittenOver) {
    const TemporaryFolder outside("outside");
    std::ofstream(outside / "Economy_2.gd") << "200 gems";
    std::map<std::string, std::function<void(const std::filesystem::path&)>> makers{
        {"a link", [&](const auto& save) { std::filesystem::create_symlink(outside / "Economy_2.gd", save); }},
    };
    // Root reads whatever it likes.
    if (geteuid() != 0) {
        makers["a file its user cannot read"] = [](const auto& save) {
            std::ofstream(save) << "200 gems";
            std::filesystem::permissions(save, std::filesystem::perms::none);
        };
    }
    for (const auto& [kind, make] : makers) {
        SCOPED_TRACE(kind);
        const auto save = dataFolder / "Economy_2.gd";
        make(save);
        EXPECT_THAT([&] { DataFolder::Open(dataFolder); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("the save " + save.string() + " cannot be read (")));

        Files::Confine(dataFolder);
        EXPECT_THROW(Files::ReadIfPresent(save), UnreadableFile);
        EXPECT_EQ(Files::ReadIfPresent(dataFolder / "Cards_1.gd"), std::nullopt);
        EXPECT_THROW(Files::Replace(save, "nothing"), std::runtime_error);
        EXPECT_EQ(Files::ReplaceAll({{save, "nothing"}, {dataFolder / "Cards_1.gd", "cards"}}, dataFolder),
                  std::vector{save});
        EXPECT_EQ(ReadFile("Cards_1.gd"), "cards");
        EXPECT_EQ(Files::Read(outside / "Economy_2.gd"), "200 gems");
        std::filesystem::remove(save);
        std::filesystem::remove(dataFolder / "Cards_1.gd");
        Files::Confine({});
    }
}

TEST_F(PlatformTest, PreferencesAreTypedAndSavedOnQuit) {
    EarlierRun([&] {
        StartPlatform();
        Preferences::SetInt("Count", -3);
        Preferences::SetFloat("Whole", 4009046400.f);
        Preferences::SetInt("Gone", 1);
        Preferences::DeleteKey("Gone");
        Application::OnPauseChange.Subscribe(nullptr, [] { Preferences::SetString("Last", "ñ \"word\""); });
    });
    StartPlatform();
    EXPECT_EQ(Preferences::GetInt("Count"), -3);
    EXPECT_EQ(Preferences::GetFloat("Whole"), 4009046400.f);
    EXPECT_EQ(Preferences::GetString("Last"), "ñ \"word\"");
    EXPECT_EQ(Preferences::GetInt("Whole", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("Gone"));
}

TEST_F(PlatformTest, AFloatPreferenceReadsAnyNumberAsWritten) {
    WriteFile("preferences.json",
              R"({"Whole": 86400, "Point": 86400.0, "Below": -3, "Wide": 4009046400, "Huge": 18446744073709551615,
                  "Word": "86400"})");
    StartPlatform();
    const std::pair<const char*, float> cases[] = {
        {"Whole", 86400}, {"Point", 86400}, {"Below", -3}, {"Wide", 4009046400.f}, {"Huge", 18446744073709551615.f},
    };
    for (const auto& [key, value] : cases)
        EXPECT_EQ(Preferences::GetFloat(key, 7), value) << key;
    EXPECT_EQ(Preferences::GetFloat("Word", 7), 7);
    EXPECT_EQ(Preferences::GetInt("Whole"), 86400);
    EXPECT_EQ(Preferences::GetInt("Wide", 7), 7);
    EXPECT_EQ(Preferences::GetInt("Point", 7), 7);
}

TEST_F(PlatformTest, DamagedPreferencesGiveAWarningAndDefaults) {
    StartPlatform();
    int warnings = 0;
    for (const std::string& text :
         std::vector<std::string>{"", R"({"A": 1)", "[1]", R"({"A": 1, "B": {}})", std::string(200'000, '[')}) {
        WriteFile("preferences.json", text);
        Preferences::Load();
        EXPECT_FALSE(Preferences::HasKey("A"));
        EXPECT_EQ(CountLogged("[WARN][Preferences]"), ++warnings);
    }
}

TEST_F(PlatformTest, OnlyWebAndMailLinksAreOpened) {
    StartPlatform();
    for (const char* link : {"https://example.org/a?b=c", "HTTP://example.org", "mailto:tobrin@example.org"})
        EXPECT_TRUE(Device::OpenUrl(link)) << link;
    for (const char* link :
         {"", "file:///etc/passwd", "--help", "javascript:x", " https://a", "https://a\nb", "http:/"})
        EXPECT_FALSE(Device::OpenUrl(link)) << link;
}

struct Till : LocalService {
    Till() : LocalService("till", {"jammed"}) {}

    void Ring(Reply<int> reply) {
        const int total = LoadState<int>() + 1;
        SaveState(total);
        Answer(reply, Has("jammed") || IsOffline() ? -1 : total);
    }
};

TEST_F(PlatformTest, AServiceAnswersLaterThroughTheFreezeUnlessTheAskerIsGone) {
    StartPlatform();
    WriteFile("services/till.state.json", "damaged");
    Till till;
    std::vector<int> answers;
    const auto note = [&](int total) { answers.push_back(total); };
    {
        const Tracked leaver;
        till.Ring({&leaver, note});
    }
    till.Ring({nullptr, note});
    EXPECT_TRUE(answers.empty());
    Routines::PauseAll();
    RunFrames(5);
    EXPECT_EQ(answers, std::vector{2});

    ServiceFaults::Set("till=slow");
    ServiceFaults::Set("network=offline");
    EXPECT_FALSE(Device::IsInternetReachable());
    till.Ring({nullptr, note});
    RunSeconds(1);
    EXPECT_EQ(answers.size(), 1u);
    RunSeconds(LocalService::SlowLatency);
    EXPECT_EQ(answers.back(), -1);
}

TEST_F(PlatformTest, AnUnknownFaultIsRefusedWithTheChoices) {
    const Till till;
    for (const auto& [assignment, hint] : std::map<std::string, std::string>{
             {"till", "NAME=FAULT"}, {"tilt=slow", "network, till"}, {"till=stuck", "jammed, offline, slow"}}) {
        EXPECT_THAT([&assignment = assignment] { ServiceFaults::Set(assignment); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(hint)));
    }
}

}
}
