#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "platform/services/LocalService.h"
#include "support/GameTest.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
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
    // A rename the disk refuses stops a change just where a kill among its renames would: "Bank" fails, so with
    // "Bag" renamed before it and "Box" not.
    const auto cutShort = [&](const std::string& refused) {
        for (const char* name : {"Bag.gd", "Bank.gd", "Box.gd"})
            WriteFile(name, "old");
        std::filesystem::remove(dataFolder / refused);
        std::filesystem::create_directories(dataFolder / refused / "inside");
        std::map<std::filesystem::path, std::string_view> change;
        for (const char* name : {"Bag.gd", "Bank.gd", "Box.gd"})
            change[dataFolder / name] = "new";
        EXPECT_THROW(Files::ReplaceAll(change, dataFolder), std::system_error);
        std::filesystem::remove_all(dataFolder / refused);
        // Not through `Files`, which would clear away the temporary file that the change left.
        std::ofstream(dataFolder / refused) << "old";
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

    cutShort("Bank.gd");
    EXPECT_EQ(contents(), "new old old ");
    WriteFile("services/till.state.json.tmp", "half a sta");
    StartPlatform();
    EXPECT_EQ(contents(), "new new new ");
    EXPECT_EQ(leftovers(), 0);

    // A journal cut short vouches for nothing: the change never began.
    DataFolder::Close();
    cutShort("Bag.gd");
    const auto journal = dataFolder / Files::JournalName;
    std::filesystem::resize_file(journal, std::filesystem::file_size(journal) - 3);
    DataFolder::Open(dataFolder);
    EXPECT_EQ(contents(), "old old old ");
    EXPECT_EQ(leftovers(), 0);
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
                try {
                    Files::ReplaceAll(change, dataFolder);
                } catch (const std::system_error& refused) {
                    failure = refused.code().value();
                }
                const bool untouched = Files::OperationCount(operation) - before < nth;
                Files::ClearFaults();
                // The next start.
                Files::FinishChange(dataFolder);
                EXPECT_EQ(contents().size(), 1u);
                EXPECT_EQ(leftovers(), 0);
                if (failure == 0) {
                    EXPECT_EQ(contents(), std::set<std::string>{"new"});
                }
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
