#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Disk.h"
#include "platform/files/Files.h"
#include "platform/services/LocalService.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <limits>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <map>
#include <optional>
#include <set>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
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

/// Makes the process's kernel refuse openat2, as a sandbox that does not know it does; for a process of its own.
void RefuseOpenat2() {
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
}

/// Drops what lets root read any folder, so that a permission holds for it too; for a process of its own.
void DropPrivileges() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct none[2]{};
    if (syscall(SYS_capset, &header, none) != 0) {
        std::fprintf(stderr, "the capabilities could not be dropped");
        _exit(1);
    }
}

// A sandbox may refuse a system call that it does not know, as older container runtimes do with openat2, with EPERM
// rather than ENOSYS; the data folder is then walked a folder at a time all the same.
TEST_F(PlatformTest, AKernelThatRefusesOpenat2StillReachesTheFilesBelowTheDataFolder) {
    if (prctl(PR_GET_SECCOMP, 0, 0, 0, 0) < 0)
        GTEST_SKIP() << "this kernel has no seccomp";
    const TemporaryFolder outside("outside");
    std::ofstream(outside / "x.gd") << "outside";
    const auto openWithoutOpenat2 = [&] {
        RefuseOpenat2();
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
                // A file that the change writes as it was, which tells nothing of whether its rename was made: once
                // the journal may be on the disk, none of the temporary files that it vouches for goes.
                WriteFile("Same.gd", "same");
                change[dataFolder / "Same.gd"] = "same";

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
                try {
                    Files::FinishChange(dataFolder);
                } catch (const std::exception& stopped) {
                    ADD_FAILURE() << stopped.what();
                }
                EXPECT_EQ(ReadFile("Same.gd"), "same");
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
        for (const char* name : {"Written.gd", "Synced.gd", "Renamed.gd", "RenamedAndSynced.gd", "Replaced.gd",
                                 "Alone.gd", "Changed.gd", "AlsoChanged.gd"})
            WriteFile(name, "old");
        for (const char* name : {"New.gd", "Renamed.gd.next"})
            std::filesystem::remove(dataFolder / name);
        Files::SimulatePowerCuts(dataFolder, seed);

        append("Written.gd", " more", false);
        append("Synced.gd", " more", true);
        append("New.gd", "new", true);
        Files::Replace(dataFolder / "Renamed.gd", "new");
        Files::Replace(dataFolder / "RenamedAndSynced.gd", "new");
        const int folder = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY);
        EXPECT_EQ(FileLayer::Sync(folder), 0);
        close(folder);
        // A journaled change syncs all it relies on, and a replacement its folder, also one that is a change of one
        // file; a bare rename after them, whose folder is not synced, may be undone.
        Files::ReplaceAll({{dataFolder / "Changed.gd", "new"}, {dataFolder / "AlsoChanged.gd", "new"}}, dataFolder);
        Files::Replace(dataFolder / "Replaced.gd", "new");
        Files::ReplaceAll({{dataFolder / "Alone.gd", "new"}}, dataFolder);
        append("Renamed.gd.next", "newer", true);
        EXPECT_EQ(FileLayer::RenameAt(AT_FDCWD, (dataFolder / "Renamed.gd.next").c_str(), AT_FDCWD,
                                      (dataFolder / "Renamed.gd").c_str()),
                  0);
        ASSERT_TRUE(Files::CutPower());

        const std::string written = ReadFile("Written.gd");
        EXPECT_TRUE(std::string_view("old more").starts_with(written) && written.starts_with("old")) << written;
        seen["Written.gd"].insert(written);
        EXPECT_EQ(ReadFile("Synced.gd"), "old more");
        EXPECT_EQ(ReadFile("New.gd"), "new");
        seen["Renamed.gd"].insert(ReadFile("Renamed.gd"));
        EXPECT_EQ(ReadFile("RenamedAndSynced.gd"), "new");
        EXPECT_EQ(ReadFile("Replaced.gd"), "new");
        EXPECT_EQ(ReadFile("Alone.gd"), "new");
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
    std::filesystem::rename(dataFolder / "sub", dataFolder / "aside");
    std::filesystem::create_directory_symlink(outside.Path(), dataFolder / "sub");
    // "A" has landed, so the start stops until the way to "sub/x" is clear, and then finishes the change.
    EXPECT_THAT([&] { DataFolder::Open(dataFolder); },
                ThrowsMessage<std::runtime_error>(HasSubstr("sub/x.gd, a link or reached through one")));
    EXPECT_EQ(Files::Read(outside / "x.gd"), "outside");
    std::filesystem::remove(outside / "x.gd.tmp");
    EXPECT_TRUE(untouched());
    std::filesystem::remove(dataFolder / "sub");
    std::filesystem::rename(dataFolder / "aside", dataFolder / "sub");
    DataFolder::Open(dataFolder);
    EXPECT_EQ(ReadFile("A.gd") + ReadFile("sub/x.gd"), "newnew");
    EXPECT_FALSE(HasFile(Files::JournalName.data()));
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

// A decided change lands whole or not at all. An entry that can never be finished, its temporary file damaged or
// missing or its place blocked, undoes the whole change when nothing of it has landed yet; once part of it has, the
// start stops, naming the file and what is in the way, and keeps the journal and every temporary file, so that a
// start once the way is clear finishes the change. Before, such an entry was taken as renamed, or logged and skipped,
// and the rest landed: a gem pack's delivery and list without its gems, or gems whose order is delivered again.
TEST_F(PlatformTest, ADecidedChangeLandsWholeOrNotAtAll) {
    const std::vector<std::string> names{"DeliveredPurchases.gd", "Economy_2.gd", "InAppPurchasesModule_1.gd"};
    const auto contents = [&] {
        std::string all;
        for (const std::string& name : names)
            all += (HasFile(name) && std::filesystem::is_regular_file(dataFolder / name) ? ReadFile(name) : "-") + " ";
        return all;
    };
    const auto temporaries = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
            count += entry.path().extension() == ".tmp" && entry.is_regular_file();
        return count;
    };
    // The change as a kill among its renames leaves it: those named landed, the rest still to rename.
    const auto decide = [&](const std::set<std::string>& landed) {
        std::vector<std::tuple<std::string, std::string_view, std::size_t>> entries;
        for (const std::string& name : names) {
            WriteFile(name, landed.contains(name) ? "new" : "old");
            if (!landed.contains(name))
                WriteFile(name + ".tmp", "new");
            entries.emplace_back(name, "new", 3);
        }
        WriteFile(Files::JournalName.data(), Journal(entries));
    };
    const auto folderAt = [&](const std::string& name) {
        std::filesystem::remove(dataFolder / name);
        std::filesystem::create_directories(dataFolder / name / "kept");
    };
    const std::map<std::string, std::function<void()>> obstacles{
        {"a flipped bit in the economy's temporary file", [&] { WriteFile("Economy_2.gd.tmp", "nev"); }},
        {"the economy's temporary file cut short", [&] { WriteFile("Economy_2.gd.tmp", "ne"); }},
        {"a folder holding a file at the delivered list", [&] { folderAt("DeliveredPurchases.gd"); }},
    };

    // Nothing of it has landed: it is undone whole, and the store delivers again.
    for (const auto& [kind, obstruct] : obstacles) {
        SCOPED_TRACE(kind);
        decide({});
        obstruct();
        const int undone = CountLogged("is undone, since its change cannot be finished");
        // Undone, a folder at a save's place still stops the start.
        if (kind.starts_with("a folder"))
            EXPECT_THAT([&] { DataFolder::Open(dataFolder); },
                        ThrowsMessage<std::runtime_error>(HasSubstr("DeliveredPurchases.gd is a folder")));
        else
            DataFolder::Open(dataFolder);
        EXPECT_EQ(CountLogged("is undone, since its change cannot be finished"), undone + 1);
        EXPECT_THAT(contents(), testing::AnyOf("old old old ", "- old old "));
        EXPECT_EQ(temporaries(), 0);
        EXPECT_FALSE(HasFile(Files::JournalName.data()));
        DataFolder::Close();
        std::filesystem::remove_all(dataFolder / "DeliveredPurchases.gd");
    }

    // A temporary file missing beside a file that the entry does not vouch for tells nothing of whether that entry
    // landed: the start stops, naming it, and keeps the rest.
    decide({});
    std::filesystem::remove(dataFolder / "Economy_2.gd.tmp");
    EXPECT_THAT([&] { DataFolder::Open(dataFolder); },
                ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr((dataFolder / "Economy_2.gd.tmp").string() + " is missing"),
                                   HasSubstr("move " + (dataFolder / Files::JournalName).string() + " away"))));
    EXPECT_EQ(contents(), "old old old ");
    EXPECT_EQ(temporaries(), 2);
    EXPECT_TRUE(HasFile(Files::JournalName.data()));
    std::filesystem::remove(dataFolder / Files::JournalName);
    for (const std::string& name : names)
        std::filesystem::remove(dataFolder / (name + ".tmp"));

    // The economy has landed: the start stops, and the next one once the way is clear finishes the change.
    decide({"Economy_2.gd"});
    folderAt("DeliveredPurchases.gd");
    EXPECT_THAT([&] { DataFolder::Open(dataFolder); },
                ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr((dataFolder / "DeliveredPurchases.gd").string() + " is a folder"),
                                   HasSubstr("move it away, and the next start finishes the change"))));
    EXPECT_TRUE(HasFile(Files::JournalName.data()));
    EXPECT_EQ(temporaries(), 2);
    std::filesystem::remove_all(dataFolder / "DeliveredPurchases.gd");
    DataFolder::Open(dataFolder);
    EXPECT_EQ(contents(), "new new new ");
    EXPECT_EQ(temporaries(), 0);
    EXPECT_FALSE(HasFile(Files::JournalName.data()));
    DataFolder::Close();

    // A temporary file damaged once the delivered list has landed can never be finished: the start stops, saying so.
    decide({"DeliveredPurchases.gd"});
    WriteFile("Economy_2.gd.tmp", "nev");
    EXPECT_THAT([&] { DataFolder::Open(dataFolder); },
                ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr((dataFolder / "Economy_2.gd.tmp").string() + " is damaged"),
                                   HasSubstr("move " + (dataFolder / Files::JournalName).string() + " away"))));
    EXPECT_EQ(contents(), "new old old ");
    EXPECT_EQ(temporaries(), 2);
    EXPECT_TRUE(HasFile(Files::JournalName.data()));
    std::filesystem::remove(dataFolder / Files::JournalName);

    // Places that can never take a file undo the change too, whatever the size of what the journal vouches for.
    WriteFile("Economy_2.gd", "old");
    std::filesystem::remove(dataFolder / "DeliveredPurchases.gd");
    std::filesystem::create_directories(dataFolder / "GameStateModule_v3.gd/inside");
    const std::size_t large = Files::MaxSize + 1;
    const auto journalWith = [&](const std::optional<std::string>& blocked) {
        WriteFile("Bag.gd.tmp", "new");
        // Sparse, and one byte over the largest save: a delivered list, whose limit is its own.
        std::ofstream(dataFolder / "DeliveredPurchases.gd.tmp").close();
        std::filesystem::resize_file(dataFolder / "DeliveredPurchases.gd.tmp", large);
        std::vector<std::tuple<std::string, std::string_view, std::size_t>> entries{
            {"Bag.gd", "new", 3}, {"DeliveredPurchases.gd", "", large}};
        if (blocked)
            entries.emplace_back(*blocked, "new", 3);
        WriteFile(Files::JournalName.data(), Journal(entries));
    };
    for (const std::string& blocked :
         std::vector<std::string>{"Economy_2.gd/x.gd", "GameStateModule_v3.gd", std::string(300, 'n') + ".gd"}) {
        SCOPED_TRACE(blocked.substr(0, 30));
        journalWith(blocked);
        WriteFile("GameStateModule_v3.gd.tmp", "new");
        // Undone, and then the folder at a save's place stops the start.
        EXPECT_THAT([&] { DataFolder::Open(dataFolder); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("GameStateModule_v3.gd is a folder")));
        EXPECT_FALSE(HasFile("Bag.gd"));
        EXPECT_FALSE(HasFile("DeliveredPurchases.gd"));
        EXPECT_EQ(ReadFile("Economy_2.gd"), "old");
        EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "GameStateModule_v3.gd/inside"));
        for (const char* leftover :
             {"changes.journal", "Bag.gd.tmp", "DeliveredPurchases.gd.tmp", "GameStateModule_v3.gd.tmp"})
            EXPECT_FALSE(HasFile(leftover)) << leftover;
        DataFolder::Close();
    }
    std::filesystem::remove_all(dataFolder / "GameStateModule_v3.gd");
    journalWith(std::nullopt);
    DataFolder::Open(dataFolder);
    EXPECT_EQ(ReadFile("Bag.gd"), "new");
    EXPECT_EQ(std::filesystem::file_size(dataFolder / "DeliveredPurchases.gd"), large);

    // A size that lies about a landed file is no sign that it did not land: its bytes are counted.
    DataFolder::Close();
    WriteFile("Bag.gd", "new");
    WriteFile("Box.gd", "old");
    WriteFile("Box.gd.tmp", "new");
    WriteFile(Files::JournalName.data(), Journal({{"Bag.gd", "new", 3}, {"Box.gd", "new", 3}}));
    // Recovery alone, since the start's check would take a size that lies at every read for a read that fails.
    Files::LieAboutSizeOf(std::filesystem::canonical(dataFolder) / "Bag.gd", 5, false);
    Files::Confine(dataFolder);
    Files::FinishChange(dataFolder);
    Files::ClearFaults();
    EXPECT_EQ(ReadFile("Bag.gd"), "new");
    EXPECT_EQ(ReadFile("Box.gd"), "new");
    EXPECT_FALSE(HasFile("Box.gd.tmp"));
    EXPECT_FALSE(HasFile(Files::JournalName.data()));

    // Nor is a size that lies about the journal a sign that it is damaged: it is read to its end, and its change lands.
    DataFolder::Close();
    WriteFile("Bag.gd", "old");
    WriteFile("Bag.gd.tmp", "new");
    WriteFile("Box.gd.tmp", "old");
    WriteFile(Files::JournalName.data(), Journal({{"Bag.gd", "new", 3}, {"Box.gd", "old", 3}}));
    Files::LieAboutSizeOf(std::filesystem::canonical(dataFolder) / Files::JournalName, 5000000);
    DataFolder::Open(dataFolder);
    EXPECT_EQ(ReadFile("Bag.gd") + ReadFile("Box.gd"), "newold");
    for (const char* leftover : {"changes.journal", "Bag.gd.tmp", "Box.gd.tmp"})
        EXPECT_FALSE(HasFile(leftover)) << leftover;

    // A journal past its limit stops the start, naming it, and keeps what it vouches for.
    DataFolder::Close();
    WriteFile("Bag.gd.tmp", "new");
    WriteFile(Files::JournalName.data(), std::string(Files::MaxSize + 1, '\n'));
    EXPECT_THAT([&] { DataFolder::Open(dataFolder); },
                ThrowsMessage<std::runtime_error>(testing::AllOf(
                    HasSubstr((dataFolder / Files::JournalName).string() + " is larger than the game ever writes"),
                    HasSubstr("move it away"))));
    EXPECT_TRUE(HasFile("Bag.gd.tmp"));
    EXPECT_TRUE(HasFile(Files::JournalName.data()));
    std::filesystem::remove(dataFolder / Files::JournalName);
    std::filesystem::remove(dataFolder / "Bag.gd.tmp");

    // A journal that no change wrote is said to be ignored, and why.
    DataFolder::Close();
    WriteFile(Files::JournalName.data(), Journal({{"../Bag.gd", "new", 3}}));
    DataFolder::Open(dataFolder);
    EXPECT_EQ(CountLogged(R"(left out of an earlier change: "../Bag.gd", which is no plain name inside its folder)"),
              1);
    EXPECT_FALSE(HasFile(Files::JournalName.data()));
}

/// A name with its NULs and line breaks written out, for a failure to show.
std::string Shown(std::string_view name) {
    std::string shown;
    for (const char each : name)
        shown += each == '\0' ? "\\0" : each == '\n' ? "\\n" : std::string(1, each);
    return '"' + shown + '"';
}

TEST_F(PlatformTest, ANameFromTheDiskIsTakenAsItStandsOrNotAtAll) {
    using namespace std::literals;
    for (const std::string_view name : {"Bag.gd", "services/Till.gd", "a.b/..c", "..gd", "x y"})
        EXPECT_TRUE(Files::IsPlainName(name)) << name;
    for (const std::string_view name : {""sv, "/Bag.gd"sv, "../Bag.gd"sv, "a/../Bag.gd"sv, "./Bag.gd"sv, "a/."sv,
                                        ".."sv, "a//b"sv, "Bag.gd/"sv, "Bag\n.gd"sv, "..\0/x"sv, "\0"sv})
        EXPECT_FALSE(Files::IsPlainName(name)) << Shown(name);

    // A journal whose entries are no plain names beside one that is, in a data folder whose parent the test
    // watches; the kernel's walk and the one that stands in for it where openat2 is refused must agree.
    // A NUL's alone first, which a walk cut at the NUL takes up to the folder above; then every other kind.
    const auto folder = dataFolder / "data";
    const std::vector<std::vector<std::string_view>> journals{
        {"..\0/victim.gd"sv, "Bag.gd\0"sv},
        {"../victim.gd"sv, ""sv, "/victim.gd"sv, "./Bag.gd"sv, "a//Bag.gd"sv, "Bag.gd/"sv, "a/../Bag.gd"sv},
    };
    const auto startWith = [&](const std::vector<std::string_view>& names) -> std::string {
        WriteFile("victim.gd", "precious");
        WriteFile("victim.gd.tmp", "evil");
        WriteFile("data/Bag.gd", "old");
        WriteFile("data/Bag.gd.tmp", "new");
        std::vector<std::tuple<std::string, std::string_view, std::size_t>> entries{{"Bag.gd", "new", 3}};
        for (const std::string_view name : names)
            entries.emplace_back(std::string(name), name.starts_with("..") ? "evil" : "new",
                                 name.starts_with("..") ? 4 : 3);
        WriteFile("data/changes.journal", Journal(entries));
        const int before = CountLogged("left out of an earlier change: ");
        std::string outcome;
        try {
            DataFolder::Open(folder);
            outcome = fmt::format("started, Bag.gd {}, victim.gd {}, {} left out; ", Files::Read(folder / "Bag.gd"),
                                  Files::Read(dataFolder / "victim.gd"),
                                  CountLogged("left out of an earlier change: ") - before);
        } catch (const std::exception& failure) {
            outcome = fmt::format("refused: {}; ", failure.what());
        }
        DataFolder::Close();
        return outcome;
    };
    const auto start = [&] {
        std::string outcomes = "[outcome] ";
        for (const auto& names : journals)
            outcomes += startWith(names);
        outcomes += CountLogged(R"(: "", which is no plain name)") == 1 ? "the empty name named" : "unnamed";
        std::fprintf(stderr, "%s", outcomes.c_str());
        _exit(0);
    };
    const std::string landed = R"(\[outcome\] started, Bag.gd new, victim.gd precious, 2 left out; )"
                               R"(started, Bag.gd new, victim.gd precious, 7 left out; the empty name named)";
    if (prctl(PR_GET_SECCOMP, 0, 0, 0, 0) >= 0) {
        EXPECT_EXIT((RefuseOpenat2(), start()), testing::ExitedWithCode(0), landed);
    }
    EXPECT_EXIT(start(), testing::ExitedWithCode(0), landed);

    // A path that the game is given below the data folder and that is no plain name there is refused, not followed.
    const TemporaryFolder outside("outside");
    std::ofstream(outside / "x\n.gd") << "outside";
    std::filesystem::create_directory_symlink(outside.Path(), dataFolder / "linked");
    Files::Confine(dataFolder);
    for (const std::string_view name : {"linked/x\n.gd"sv, "linked/x\n.gd/"sv, "linked\0/x"sv}) {
        SCOPED_TRACE(Shown(name));
        const auto path = dataFolder / std::string(name);
        EXPECT_THROW(Files::Read(path), std::system_error);
        EXPECT_THROW(Files::Replace(path, "written"), std::runtime_error);
        EXPECT_FALSE(Files::CanHold(path));
    }
    EXPECT_EQ(Files::Read(outside / "x\n.gd"), "outside");
    Files::Confine({});
}

TEST_F(PlatformTest, TheLockComesFirstAndNoJournalReachesAnythingButASave) {
    WriteFile("instance.lock.tmp", "x");
    WriteFile("preferences.json", R"({"Terms": 1})");
    WriteFile("preferences.json.tmp", "{}");
    WriteFile(Files::JournalName.data(), Journal({{"instance.lock", "x", 1}, {"preferences.json", "{}", 2}}));
    StartPlatform();
    EXPECT_EQ(ReadFile("preferences.json"), R"({"Terms": 1})");
    EXPECT_EQ(CountLogged("which is no save"), 2);
    const auto openAgain = [&] {
        try {
            DataFolder::Open(dataFolder);
        } catch (const std::exception& error) {
            std::fputs(error.what(), stderr);
        }
        _exit(0);
    };
    EXPECT_EXIT(openAgain(), testing::ExitedWithCode(0), "already running");

    // A folder in the lock's place: an empty one is removed, one that holds anything stops the start, named.
    DataFolder::Close();
    const auto lock = dataFolder / "instance.lock";
    std::filesystem::remove(lock);
    std::filesystem::create_directories(lock / "kept");
    EXPECT_THAT([&] { DataFolder::Open(dataFolder); },
                ThrowsMessage<std::runtime_error>(HasSubstr(lock.string() + " is a folder that holds files")));
    EXPECT_TRUE(std::filesystem::is_directory(lock / "kept"));
    std::filesystem::remove(lock / "kept");
    DataFolder::Open(dataFolder);
    EXPECT_TRUE(std::filesystem::is_regular_file(lock));
    // A change of several files is made of saves alone, so that the next start finishes all of it.
    EXPECT_THROW(Files::ReplaceAll({{dataFolder / "A.gd", "a"}, {dataFolder / "preferences.json", "{}"}}, dataFolder),
                 std::invalid_argument);
}

TEST_F(PlatformTest, AStartRemovesOnlyTheTemporaryFilesOfTheGamesOwnWrites) {
    const std::vector<std::string> players{"Documents/thesis/chapter1.tmp",
                                           "Documents/Bag.gd.tmp",
                                           "notes.tmp",
                                           "budget.json.tmp",
                                           "photos.zip.tmp",
                                           "services/notes.tmp",
                                           ".gd.tmp"};
    const std::vector<std::string> games{
        "Bag.gd.tmp",          "preferences.json.tmp",         "savedata.zip.tmp",
        "changes.journal.tmp", "services/till.state.json.tmp", "services/cloud.1.bin.tmp"};
    for (const std::string& name : players)
        WriteFile(name, "mine");
    for (const std::string& name : games)
        WriteFile(name, "half");
    std::filesystem::create_directories(dataFolder / "Empty.gd.tmp");
    StartPlatform();
    for (const std::string& name : players)
        EXPECT_EQ(ReadFile(name), "mine") << name;
    for (const std::string& name : games)
        EXPECT_FALSE(HasFile(name)) << name;
    // A folder is no leftover of a write; the next write in its place clears it.
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "Empty.gd.tmp"));
    Files::Replace(dataFolder / "Empty.gd", "saved");
    EXPECT_EQ(ReadFile("Empty.gd"), "saved");
}

TEST_F(PlatformTest, AFolderOfTheGamesThatCannotBeListedStopsTheStartNamingIt) {
    if (prctl(PR_CAPBSET_READ, CAP_DAC_OVERRIDE) < 0)
        GTEST_SKIP() << "this kernel has no capabilities";
    const auto start = [&] {
        DropPrivileges();
        try {
            DataFolder::Open(dataFolder);
            std::fprintf(stderr, "[outcome] started");
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "[outcome] refused: %s", failure.what());
        }
        _exit(0);
    };
    // The player's own folder is not the game's to list.
    WriteFile("Documents/thesis.txt", "mine");
    std::filesystem::permissions(dataFolder / "Documents", std::filesystem::perms::none);
    EXPECT_EXIT(start(), testing::ExitedWithCode(0), R"(\[outcome\] started)");
    std::filesystem::create_directories(dataFolder / "services");
    std::filesystem::permissions(dataFolder / "services", std::filesystem::perms::none);
    EXPECT_EXIT(start(), testing::ExitedWithCode(0), R"(\[outcome\] refused: .*)" + (dataFolder / "services").string());
    for (const char* folder : {"Documents", "services"})
        std::filesystem::permissions(dataFolder / folder, std::filesystem::perms::owner_all);
}

// Opening, locking, listing and looking into the data folder, "services", the lock and the journal are tried again
// where the failure may pass, as a read is, so that one interrupted call or a disk that fails once does not refuse a
// start; a failure that stays stops it, naming the path and saying what to do. Before, any one such failure refused the
// start at once, and a listing that failed named no file.
TEST_F(PlatformTest, AStartTriesTheFolderAgainWhereAFailureMayPassAndStopsNamingWhereOneStays) {
    WriteFile("Economy_2.gd", "economy");
    WriteFile("preferences.json", "{}");
    WriteFile("services/store.log", "charged order-1\n");
    WriteFile("services/store.state.json", "{}");
    const auto decide = [&] {
        for (const char* name : {"Bag.gd", "Box.gd"})
            WriteFile(std::string(name) + ".tmp", "new");
        WriteFile(Files::JournalName.data(), Journal({{"Bag.gd", "new", 3}, {"Box.gd", "new", 3}}));
    };
    const std::vector<std::pair<FileOperation, std::vector<int>>> faults{
        {FileOperation::Inspect, {EIO, EINTR, EAGAIN, EMFILE, ENFILE, ENOMEM}},
        {FileOperation::Write, {EIO, EINTR}},
    };
    for (const auto& [operation, errors] : faults) {
        for (const int error : errors) {
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(operation) << " " << error << " " << nth);
                decide();
                const int before = Files::OperationCount(operation);
                Files::FailOperation(operation, nth, error, true);
                try {
                    DataFolder::Open(dataFolder);
                } catch (const std::exception& failure) {
                    ADD_FAILURE() << failure.what();
                }
                const bool untouched = Files::OperationCount(operation) - before < nth;
                Files::ClearFaults();
                DataFolder::Close();
                EXPECT_EQ(ReadFile("Bag.gd") + ReadFile("Box.gd") + ReadFile("Economy_2.gd"), "newneweconomy");
                EXPECT_FALSE(HasFile(Files::JournalName.data()));
                if (untouched)
                    break;
            }
        }
    }

    // A look that keeps failing, wherever it begins: the start stops, naming what it could not look at.
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(nth);
        decide();
        const int before = Files::OperationCount(FileOperation::Inspect);
        Files::FailOperation(FileOperation::Inspect, nth, EIO);
        std::string refusal;
        try {
            DataFolder::Open(dataFolder);
        } catch (const std::exception& failure) {
            refusal = failure.what();
        }
        const bool untouched = Files::OperationCount(FileOperation::Inspect) - before < nth;
        Files::ClearFaults();
        DataFolder::Close();
        if (untouched) {
            EXPECT_EQ(refusal, "");
            break;
        }
        EXPECT_THAT(refusal, testing::AllOf(HasSubstr(dataFolder.string()), HasSubstr("Input/output error")));
        if (refusal.find("cannot be read") == std::string::npos) {
            EXPECT_THAT(refusal, HasSubstr("check the disk, and start the game again"));
        }
        EXPECT_THAT(refusal, testing::Not(HasSubstr("directory iterator")));
    }
}

// One limit serves the writer and the reader of each file: what would be refused when read back is never written, what
// is read can be written back, and a change that an earlier version journaled with a file that large is finished whole
// all the same. Before, the delivered list was read up to 64 MiB and written up to 4 MiB, so that every change that
// carried a list between the two failed for good.
TEST_F(PlatformTest, NothingIsWrittenThatItsReaderWouldRefuseAndAJournalIsFinishedWhateverItsSize) {
    const auto economy = dataFolder / "Economy_2.gd";
    const auto delivered = dataFolder / "DeliveredPurchases.gd";
    WriteFile("Economy_2.gd", "old");
    WriteFile("DeliveredPurchases.gd", "old");
    for (const auto& [file, limit] : {std::pair{economy, Files::MaxSize}, {delivered, Files::DeliveredListMaxSize}}) {
        SCOPED_TRACE(file.filename());
        EXPECT_EQ(Files::LimitOf(file), limit);
        const std::string large(limit + 1, 'x');
        EXPECT_THROW(Files::Replace(file, large), std::system_error);
        try {
            Files::ReplaceAll({{economy == file ? delivered : economy, "new"}, {file, large}}, dataFolder);
            ADD_FAILURE() << "written";
        } catch (const std::system_error& failure) {
            EXPECT_EQ(dynamic_cast<const DecidedChange*>(&failure), nullptr) << failure.what();
        }
        EXPECT_EQ(ReadFile("Economy_2.gd") + ReadFile("DeliveredPurchases.gd"), "oldold");
        for (const char* leftover : {"changes.journal", "Economy_2.gd.tmp", "DeliveredPurchases.gd.tmp"})
            EXPECT_FALSE(HasFile(leftover)) << leftover;
    }
    // A list past the largest save, and so every list that its reader takes, is written back.
    const std::string list(Files::MaxSize + 1, 'x');
    Files::ReplaceAll({{economy, "new"}, {delivered, list}}, dataFolder);
    EXPECT_EQ(ReadFile("DeliveredPurchases.gd"), list);
    Files::Replace(delivered, std::string(Files::DeliveredListMaxSize, 'x'));
    EXPECT_EQ(ReadFile("DeliveredPurchases.gd").size(), Files::DeliveredListMaxSize);
    WriteFile("Economy_2.gd", "old");

    // A delivered list of 14 MB and the economy that paid for what it lists, as an earlier version journaled them.
    const std::size_t listSize = 14 << 20;
    std::ofstream(dataFolder / "DeliveredPurchases.gd.tmp").close();
    std::filesystem::resize_file(dataFolder / "DeliveredPurchases.gd.tmp", listSize);
    WriteFile("Economy_2.gd.tmp", "new");
    WriteFile(Files::JournalName.data(),
              Journal({{"DeliveredPurchases.gd", "", listSize}, {"Economy_2.gd", "new", 3}}));
    StartPlatform();
    EXPECT_EQ(ReadFile("Economy_2.gd"), "new");
    EXPECT_EQ(std::filesystem::file_size(delivered), listSize);
    EXPECT_FALSE(HasFile("changes.journal"));
}

TEST_F(PlatformTest, AWriteOfOneFileFinishesTheChangeThatAJournalVouchesForFirst) {
    Files::Confine(dataFolder);
    const std::vector<std::string> names{"Bag.gd", "Bank.gd", "Box.gd"};
    const auto contents = [&] {
        std::string all;
        for (const std::string& name : names)
            all += ReadFile(name) + " ";
        return all;
    };
    const std::map<std::string, std::function<void(const std::filesystem::path&)>> writers{
        {"Replace", [](const auto& file) { Files::Replace(file, "newer"); }},
        {"ReplaceAll of one file",
         [&](const auto& file) {
             Files::ReplaceAll({{file, "newer"}}, dataFolder);
         }},
    };
    for (const auto& [kind, write] : writers) {
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(kind + (refused ? ", refused" : ""));
            std::map<std::filesystem::path, std::string_view> change;
            for (const std::string& name : names) {
                WriteFile(name, "old");
                change[dataFolder / name] = "new";
            }
            // The journal's rename is the first, so "Bag" lands and "Bank" and "Box" wait for the next start.
            Files::FailOperation(FileOperation::Rename, 3, EIO, true);
            EXPECT_THROW(Files::ReplaceAll(change, dataFolder), DecidedChange);
            Files::ClearFaults();
            ASSERT_EQ(contents(), "new old old ");

            // A write of "Bank" that the disk refuses, once it has cleared the way for its own temporary file.
            if (refused)
                Files::FailOperation(FileOperation::Write, 1, ENOSPC, true);
            try {
                write(dataFolder / "Bank.gd");
            } catch (const std::system_error&) {
            }
            Files::ClearFaults();
            const std::string expected = refused ? "new new new " : "new newer new ";
            EXPECT_EQ(contents(), expected);
            EXPECT_FALSE(HasFile(Files::JournalName.data()));
            // The next start.
            Files::FinishChange(dataFolder);
            EXPECT_EQ(contents(), expected);
        }
    }
    Files::Confine({});
}

TEST_F(PlatformTest, AnythingButAFileAtTheJournalStopsTheStartAndSaysWhere) {
    const auto journal = dataFolder / Files::JournalName;
    const std::map<std::string, std::function<void()>> placers{
        {"an empty folder", [&] { std::filesystem::create_directory(journal); }},
        {"a folder", [&] { std::filesystem::create_directories(journal / "inside"); }},
        {"a link", [&] { std::filesystem::create_symlink(dataFolder / "Bag.gd", journal); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(journal.c_str(), 0644), 0); }},
    };
    WriteFile("Bag.gd", "kept");
    for (const auto& [kind, place] : placers) {
        SCOPED_TRACE(kind);
        place();
        EXPECT_THAT([&] { DataFolder::Open(dataFolder); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(journal.string() + " is ")));
        EXPECT_FALSE(DataFolder::IsOpen());
        EXPECT_EQ(ReadFile("Bag.gd"), "kept");
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(journal)));

        // Met later, it fails a change of several files, saying where, and a single save still lands.
        Files::Confine(dataFolder);
        EXPECT_THAT(
            [&] {
                Files::ReplaceAll({{dataFolder / "Bag.gd", "new"}, {dataFolder / "Box.gd", "new"}}, dataFolder);
            },
            ThrowsMessage<std::system_error>(HasSubstr(journal.string())));
        EXPECT_EQ(ReadFile("Bag.gd"), "kept");
        Files::Replace(dataFolder / "Box.gd", "new");
        EXPECT_EQ(ReadFile("Box.gd"), "new");
        Files::Confine({});
        std::filesystem::remove_all(journal);
        std::filesystem::remove(dataFolder / "Box.gd");
    }
}

// What follows a rename, a removal or a new name may rely on it, so the folder that holds the name is synced before the
// call returns. The name has changed by then and stays changed, so a folder that the disk does not sync is logged;
// a new log takes its line back instead, as it does for any sync that fails. A replacement has not landed until its
// folder is synced, since a power cut may still undo its rename: it fails as a decided change, whose next write syncs
// again. Before, that failure was logged, and what relied on the replacement (a store's charge) went ahead.
TEST_F(PlatformTest, ANameThatACallChangesIsOnTheDiskBeforeItReturns) {
    Files::Confine(dataFolder);
    Files::SetDurable(true);
    const std::map<std::string, std::function<void(std::string_view)>> replacements{
        {"Replace", [&](std::string_view contents) { Files::Replace(dataFolder / "Economy_2.gd", contents); }},
        {"ReplaceAll of one file",
         [&](std::string_view contents) {
             Files::ReplaceAll({{dataFolder / "Economy_2.gd", contents}}, dataFolder);
         }},
    };
    for (const auto& [kind, replace] : replacements) {
        SCOPED_TRACE(kind);
        WriteFile("Economy_2.gd", "old");
        // The temporary file's sync, then its folder's.
        Files::FailOperation(FileOperation::Sync, 2, EIO, true);
        EXPECT_THROW(replace("new"), DecidedChange);
        EXPECT_EQ(ReadFile("Economy_2.gd"), "new");
        const int syncs = Files::OperationCount(FileOperation::Sync);
        replace("newer");
        EXPECT_EQ(Files::OperationCount(FileOperation::Sync) - syncs, 2);
        EXPECT_EQ(ReadFile("Economy_2.gd"), "newer");
        Files::ClearFaults();
    }

    struct Step {
        /// The syncs that come before the name changes.
        int syncsBefore;
        std::function<void()> run;
    };
    const std::map<std::string, Step> steps{
        {"Rename", {0, [&] { Files::Rename(dataFolder / "Economy_1.gd", dataFolder / "Economy_1.gd.bak"); }}},
        {"Remove", {0, [&] { Files::Remove(dataFolder / "Festival_1.gd"); }}},
        {"CreateFolders", {0, [&] { Files::CreateFolders(dataFolder / "services/deeper"); }}},
    };
    int logged = 0;
    for (const auto& [kind, step] : steps) {
        SCOPED_TRACE(kind);
        for (const char* name : {"Economy_2.gd", "Economy_1.gd", "Festival_1.gd"})
            WriteFile(name, "old");
        std::filesystem::remove(dataFolder / "services/deeper");
        Files::FailOperation(FileOperation::Sync, step.syncsBefore + 1, EIO, true);
        step.run();
        Files::ClearFaults();
        EXPECT_EQ(CountLogged("may be lost at a power cut"), ++logged);
    }

    const auto log = dataFolder / "services/till.log";
    Files::FailOperation(FileOperation::Sync, 2, EIO, true);
    EXPECT_THROW(Files::AppendLine(log, "charged"), std::system_error);
    Files::ClearFaults();
    EXPECT_EQ(Files::Read(log), "");
    Files::SetDurable(false);
    Files::Confine({});
}

// Such a file fails its whole change before anything is written: left out, it would keep its old contents beside the
// new ones of the rest. Before, it was left out and the rest landed.
TEST_F(PlatformTest, AFileWhosePlaceCanNeverTakeItFailsItsWholeChange) {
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
    const int removals = Files::OperationCount(FileOperation::Remove);
    for (const auto& [name, holds] : holds)
        EXPECT_EQ(Files::CanHold(dataFolder / name), holds) << name;
    // A question, which changes nothing.
    EXPECT_EQ(Files::OperationCount(FileOperation::Remove), removals);
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "Box.gd.tmp"));

    const int writes = Files::OperationCount(FileOperation::Write);
    for (const char* blocked : {"Bank.gd", "GameStateModule_v3.gd"}) {
        SCOPED_TRACE(blocked);
        const std::map<std::filesystem::path, std::string_view> change{
            {dataFolder / "Bag.gd", "new"}, {dataFolder / "Box.gd", "new"}, {dataFolder / blocked, "new"}};
        EXPECT_THROW(Files::ReplaceAll(change, dataFolder), std::system_error);
    }
    EXPECT_EQ(Files::OperationCount(FileOperation::Write), writes);
    EXPECT_FALSE(HasFile("Bag.gd") || HasFile("Box.gd"));
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "Bank.gd.tmp/inside"));
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "Box.gd.tmp"));
}

TEST_F(PlatformTest, ASaveThatIsThereAndCannotBeReadStopsTheStartAndIsNeverWrittenOver) {
    const TemporaryFolder outside("outside");
    std::ofstream(outside / "Economy_2.gd") << "200 gems";
    std::map<std::string, std::function<void(const std::filesystem::path&)>> makers{
        {"a link", [&](const auto& save) { std::filesystem::create_symlink(outside / "Economy_2.gd", save); }},
    };
    // The bytes, not the opening: so a bad sector fails.
    makers["a file whose disk fails every read"] = [](const auto& save) {
        std::ofstream(save) << "200 gems";
        Files::FailOperation(FileOperation::Read, 1, EIO);
    };
    makers["a file whose size lies at every read"] = [](const auto& save) {
        std::ofstream(save) << "200 gems";
        Files::LieAboutSizeOf(save, 0, false);
    };
    makers["a file over its limit"] = [](const auto& save) {
        std::ofstream(save).close();
        std::filesystem::resize_file(save, Files::MaxSize + 1);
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
        EXPECT_THROW(Files::ReplaceAll({{save, "nothing"}, {dataFolder / "Cards_1.gd", "cards"}}, dataFolder),
                     std::system_error);
        Files::ClearFaults();
        EXPECT_FALSE(HasFile("Cards_1.gd"));
        EXPECT_EQ(Files::Read(outside / "Economy_2.gd"), "200 gems");
        std::filesystem::remove(save);
        std::filesystem::remove(dataFolder / "Cards_1.gd");
        Files::Confine({});
    }

    // A disk that fails a read once reads it on the next try, and the game starts.
    std::ofstream(dataFolder / "Economy_2.gd") << "200 gems";
    Files::FailOperation(FileOperation::Read, 1, EIO, true);
    DataFolder::Open(dataFolder);
    EXPECT_EQ(ReadFile("Economy_2.gd"), "200 gems");
    DataFolder::Close();
}

// Anything but a file at a save's place is no save that is absent: its reader would start that save anew, and every
// save after it would wait. Before, the start went ahead so, and only a link there stopped it.
TEST_F(PlatformTest, AnythingButAFileAtASavesPlaceStopsTheStartAndIsLeftAsItIs) {
    const std::map<std::string, std::function<void(const std::filesystem::path&)>> makers{
        {"a folder holding a file",
         [](const auto& place) {
             std::filesystem::create_directories(place);
             std::ofstream(place / "kept") << "kept";
         }},
        {"an empty folder", [](const auto& place) { std::filesystem::create_directory(place); }},
        {"a pipe", [](const auto& place) { ASSERT_EQ(mkfifo(place.c_str(), 0644), 0); }},
    };
    for (const char* name : {"Economy_2.gd", "preferences.json", "DeliveredPurchases.gd", "services/store.log"}) {
        for (const auto& [kind, make] : makers) {
            SCOPED_TRACE(std::string(name) + ", " + kind);
            const auto place = dataFolder / name;
            std::filesystem::create_directories(dataFolder / "services");
            WriteFile("Cards_1.gd", "cards");
            make(place);
            const auto type = std::filesystem::symlink_status(place).type();
            EXPECT_THAT([&] { DataFolder::Open(dataFolder); },
                        ThrowsMessage<std::runtime_error>(testing::AllOf(
                            HasSubstr(place.string() + (kind == "a pipe" ? " is not a file" : " is a folder")),
                            HasSubstr("move it away"))));
            EXPECT_FALSE(DataFolder::IsOpen());
            EXPECT_EQ(std::filesystem::symlink_status(place).type(), type);
            if (kind == "a folder holding a file") {
                EXPECT_EQ(Files::Read(place / "kept"), "kept");
            }
            EXPECT_EQ(ReadFile("Cards_1.gd"), "cards");
            std::filesystem::remove_all(place);
        }
    }

    // Once it is moved away, the game starts.
    DataFolder::Open(dataFolder);
    EXPECT_TRUE(DataFolder::IsOpen());
    DataFolder::Close();
}

TEST_F(PlatformTest, OnlyAReadThatStaysFailingMakesAFileUnreadable) {
    Files::Confine(dataFolder);
    const auto save = dataFolder / "Economy_2.gd";
    WriteFile("Economy_2.gd", "200 gems");
    for (const FileOperation operation : {FileOperation::Open, FileOperation::Read}) {
        for (const int error : {EIO, EINTR, EAGAIN, EMFILE, ENFILE, ENOMEM}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(operation) << " " << std::strerror(error));
            Files::FailOperation(operation, 1, error, true);
            EXPECT_EQ(Files::ReadIfPresent(save), "200 gems");
            Files::ClearFaults();
            EXPECT_TRUE(Files::CanHold(save));
        }
    }

    // A failure that stays is told, with the file and the cause, and from then on nothing is written over it.
    const int opened = Files::OperationCount(FileOperation::Open);
    Files::FailOperation(FileOperation::Read, 1, EIO);
    EXPECT_THAT([&] { Files::ReadIfPresent(save); },
                ThrowsMessage<UnreadableFile>(HasSubstr(save.string() + ": " + std::strerror(EIO))));
    EXPECT_GT(Files::OperationCount(FileOperation::Open) - opened, 1);
    Files::ClearFaults();
    EXPECT_FALSE(Files::CanHold(save));
    EXPECT_THROW(Files::Replace(save, "0 gems"), std::runtime_error);
    EXPECT_EQ(ReadFile("Economy_2.gd"), "200 gems");

    // What no retry mends counts at once.
    Files::Confine(dataFolder);
    const int openedOnce = Files::OperationCount(FileOperation::Open);
    Files::FailOperation(FileOperation::Open, 1, EACCES);
    EXPECT_THROW(Files::ReadIfPresent(save), UnreadableFile);
    EXPECT_EQ(Files::OperationCount(FileOperation::Open) - openedOnce, 1);
    Files::Confine({});
}

// The size that the disk tells is never taken for what the file holds. Before, one that told 0 bytes read the economy
// as empty, which its reader took for damage and started afresh, and one past the limit refused it as damage.
TEST_F(PlatformTest, AFileIsReadToItsEndWhateverSizeItTells) {
    Files::Confine(dataFolder);
    const auto save = dataFolder / "Economy_2.gd";
    WriteFile("Economy_2.gd", "400 gems");
    for (const std::uint64_t size : {0ul, 3ul, 9ul, std::uint64_t(Files::MaxSize) + 1, std::uint64_t(1) << 40}) {
        SCOPED_TRACE(size);
        Files::LieAboutSizeOf(save, size);
        EXPECT_EQ(Files::ReadIfPresent(save), "400 gems");
        EXPECT_TRUE(Files::CanHold(save));
    }

    // A size that lies at every try is a read that failed, never damage, and nothing is written over the file.
    const int opened = Files::OperationCount(FileOperation::Open);
    Files::LieAboutSizeOf(save, 0, false);
    EXPECT_THAT([&] { Files::ReadIfPresent(save); },
                ThrowsMessage<UnreadableFile>(HasSubstr(save.string() + ": " + std::strerror(EIO))));
    EXPECT_GT(Files::OperationCount(FileOperation::Open) - opened, 1);
    Files::ClearFaults();
    EXPECT_THROW(Files::Replace(save, "0 gems"), std::runtime_error);
    EXPECT_EQ(ReadFile("Economy_2.gd"), "400 gems");
    Files::Confine({});
}

// A read or a write that is interrupted every time is tried as often as any failure that may pass, then fails. Before,
// each was tried for ever; here, a watch lets the disk mend once it has been tried a thousand times.
TEST_F(PlatformTest, AReadOrAWriteInterruptedAtEveryTryFailsAfterAFewTries) {
    Files::Confine(dataFolder);
    const auto save = dataFolder / "Economy_2.gd";
    WriteFile("Economy_2.gd", "400 gems");
    // The write's first operation is the creation of its temporary file; its bytes come second.
    for (const auto& [operation, nth] : {std::pair{FileOperation::Read, 1}, {FileOperation::Write, 2}}) {
        SCOPED_TRACE(static_cast<int>(operation));
        const int before = Files::OperationCount(operation);
        Files::FailOperation(operation, nth, EINTR);
        std::atomic<bool> done = false;
        std::atomic<bool> mended = false;
        std::thread watch([&] {
            while (!done && Files::OperationCount(operation) - before < 1000)
                std::this_thread::yield();
            if (!done) {
                mended = true;
                Files::ClearFaults();
            }
        });
        if (operation == FileOperation::Read)
            EXPECT_THAT([&] { Files::ReadIfPresent(save); },
                        ThrowsMessage<UnreadableFile>(HasSubstr(std::strerror(EINTR))));
        else
            EXPECT_THAT([&] { Files::Replace(save, "0 gems"); },
                        ThrowsMessage<std::system_error>(HasSubstr(std::strerror(EINTR))));
        done = true;
        watch.join();
        EXPECT_FALSE(mended);
        EXPECT_GT(Files::OperationCount(operation) - before, nth + 1);
        EXPECT_LE(Files::OperationCount(operation) - before, 10);
        Files::ClearFaults();
        Files::Confine(dataFolder);
    }
    EXPECT_EQ(ReadFile("Economy_2.gd"), "400 gems");
    Files::Confine({});
}

// preferences.json read short is no damage: its values stay, and the terms are not asked again. One that cannot be read
// at all stops the start, naming it, and is kept as it is. Before, a size of 0 read it as empty, which was taken for
// damage, so the defaults applied and were written over it.
TEST_F(PlatformTest, PreferencesWhoseSizeLiesAreReadWholeOrStopTheStart) {
    const std::string written = R"({"TermsAccepted": 1})";
    WriteFile("preferences.json", written);
    StartPlatform();
    const auto file = dataFolder / "preferences.json";
    Files::LieAboutSizeOf(file, 0);
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("TermsAccepted"), 1);

    Files::LieAboutSizeOf(file, 0, false);
    EXPECT_THAT([] { Preferences::Load(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("the save " + file.string() + " cannot be read (")));
    Files::ClearFaults();
    EXPECT_FALSE(DataFolder::IsOpen());
    Preferences::SetInt("TermsAccepted", 0);
    Preferences::Save();
    EXPECT_EQ(ReadFile("preferences.json"), written);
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
    for (const std::string& text : std::vector<std::string>{"", R"({"A": 1)", "[1]", std::string(200'000, '[')}) {
        WriteFile("preferences.json", text);
        Preferences::Load();
        EXPECT_FALSE(Preferences::HasKey("A"));
        EXPECT_EQ(CountLogged("[WARN][Preferences]"), ++warnings);
    }
}

// What the game writes, it reads back: a number beyond a float is kept as near as one comes, not written as null, and a
// value of no kind that a preference holds costs itself alone, never the terms accepted beside it.
TEST_F(PlatformTest, APreferenceOutOfRangeOrOfNoKnownKindCostsNoOther) {
    WriteFile("preferences.json", R"({"Huge": 1e39, "Low": -1e39, "Terms": 1, "Nested": {"A": 1}, "List": [1],
                                      "Nothing": null, "Yes": true, "Huger": 1e400, "Lower": -2E+400,
                                      "Tiny": 1e-400, "Text": "1e400 \" 1e400"})");
    StartPlatform();
    constexpr float largest = std::numeric_limits<float>::max();
    const auto check = [&] {
        EXPECT_EQ(Preferences::GetInt("Terms"), 1);
        EXPECT_EQ(Preferences::GetFloat("Huge"), largest);
        EXPECT_EQ(Preferences::GetFloat("Low"), -largest);
        // Past any double, which the reader refuses with the whole file.
        EXPECT_EQ(Preferences::GetFloat("Huger"), largest);
        EXPECT_EQ(Preferences::GetFloat("Lower"), -largest);
        EXPECT_EQ(Preferences::GetFloat("Tiny", 1), 0);
        EXPECT_EQ(Preferences::GetString("Text"), "1e400 \" 1e400");
        for (const char* key : {"Nested", "List", "Nothing", "Yes"})
            EXPECT_FALSE(Preferences::HasKey(key)) << key;
    };
    check();
    EXPECT_EQ(CountLogged("is dropped"), 4);
    Preferences::SetString("Saved", "yes");
    Preferences::Save();
    Preferences::Load();
    check();
    EXPECT_EQ(Preferences::GetString("Saved"), "yes");
    EXPECT_EQ(CountLogged("[WARN][Preferences]"), 4);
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
