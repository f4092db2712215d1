#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "platform/services/LocalService.h"
#include "support/GameTest.h"

#include <csignal>
#include <sys/resource.h>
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
