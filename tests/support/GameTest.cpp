/*
 * Starts, drives and ends the game inside a test process. The Boot calls go through StartPlatform,
 * which acts once per process, then load a scene and step frames until it is active. An earlier
 * run is a forked child: it begins with a copy of this object, works on the same data folder, and
 * hands back its end time and result through shared memory.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "framework/core/RegisterCore.h"
#include "game/screens/prestige/PrestigeSuccessfullScreen.h"
#include "game/screens/terms/AcceptTermsOfUseScreen.h"
#include "platform/Platform.h"
#include "platform/device/Preferences.h"
#include "platform/files/FileWriter.h"
#include "support/TemporaryFolder.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace com::Ostavel::HalcyraFramework {
namespace {

void LeaveOutObjects(Scene* scene) {
    static const Data bare = Yaml::Parse("{template: scenes/UpdateManagers, loadingScene: test/Empty}", "GameTest");
    InfoOf<Scene>().Read(scene, bare, {.lenient = true});
}

}

GameTest::GameTest() : dataFolder(TemporaryFolder::Make("test")) {
    Diagnostics::Redirect([this](std::string_view line) {
        _log.emplace_back(line);
        if (!line.starts_with("[NOTICE]"))
            fmt::print(stderr, "{}\n", line);
    });
#ifdef MIREFOLD_CORE_ONLY
    RegisterCore();
#else
    Mirefold::RegisterTypes();
#endif
    Content::Mount(Content::DataFolder() / "content");
    Content::MountText("test/Empty.yaml", "{}");
}

GameTest::~GameTest() {
    // Scene objects may still save as they go, so the folder goes last.
    Scenes::UnloadAll();
    FileWriter::Flush();
    Files::ClearFaults();
    // The lambda set in the constructor holds `this`, so it has to go before `_log` does.
    Diagnostics::Redirect({});
    std::filesystem::remove_all(dataFolder);
}

void GameTest::StartPlatform() {
    // A test may call StartPlatform itself and then Boot, so `launchLink` and `faults` count only
    // as they stand at the first call.
    if (std::exchange(_isStarted, true))
        return;
    Platform::Start({.dataFolder = dataFolder, .launchLink = launchLink, .serviceFaults = faults, .simulated = true});
#ifndef MIREFOLD_CORE_ONLY
    // The records of a player who has finished every tutorial, and so has all that they unlock.
    if (termsAccepted) {
        for (std::string tutorial : {"PurchaseGeneratorTutorial", "CollectTutorial", "UpgradeGeneratorTutorial",
                                     "AutoCollectTutorial", "GuidedChallenges", "TapEventsTutorial",
                                     "GeneralImprovementsTutorial", "PurchaseCardsTutorial", "PrestigeTutorial"})
            WriteFile(tutorial + "_1.gd", "\x91\xC3");
    }
#endif
}

void GameTest::Boot(const std::string& scene) {
    StartPlatform();
    LeaveOutObjects(&Get<Scene>(scene));
    // The first scene was changed directly above; this does the same for scenes that follow.
    ScenesManager::OnBeforeSceneChange.Subscribe(nullptr, LeaveOutObjects);
    Content::MountText("test/Boot.yaml",
                       "Bootstrap: {isALoadingScene: true, modulesManager: BootSceneModules, startScene: " + scene +
                           "}");
    Scenes::LoadNow("test/Boot");
    RunUntilActive();
}

void GameTest::BootWith(std::string assets) {
    Content::MountText("test/Scene.assets.yaml",
                       "TestScene: {Scene: {template: test/Empty, loadingScene: test/Empty}}");
    Content::MountText("test/Own.assets.yaml", std::move(assets));
    Boot("TestScene");
}

void GameTest::BootWholeGame() {
    StartPlatform();
    // Set both ways, or the value would carry over from an earlier test in this process.
    Mirefold::PrestigeSuccessfullView::SkipsWelcome = termsAccepted;
    if (termsAccepted)
        Preferences::SetInt(Mirefold::AcceptTermsOfUseView::TERMS_OF_USE_ACCEPTED_KEY, 1);
    Scenes::LoadNow("BootScene");
    RunUntilActive();
}

void GameTest::Away(double seconds) {
    if (!_isStarted)
        return clock.SetUnixTime(clock.UnixTime() + seconds);
    Application::Pause();
    // The whole gap passes in one step with no frame run, where RunSeconds(60) would play 3600
    // frames.
    clock.Advance(seconds);
    Application::Resume();
}

void GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs none. The
    // deadline is on the test's clock, which moves 1/60 s a frame: the default 120 s are about
    // 7200 frames, however long they really take.
    for (const double deadline = clock.Elapsed() + seconds; !condition(); RunFrames()) {
        if (clock.Elapsed() > deadline)
            throw std::runtime_error(fmt::format("still waiting after {} s", seconds));
    }
}

void GameTest::WriteFile(const std::string& name, std::string_view contents) const {
    std::filesystem::create_directories((dataFolder / name).parent_path());
    // The game writes nothing this large; a test may still find it, as an earlier version left it.
    if (contents.size() > Files::MaxSize) {
        std::ofstream(dataFolder / name, std::ios::binary | std::ios::trunc) << contents;
        return;
    }
    Files::Replace(dataFolder / name, contents);
}

int GameTest::CountLogged(std::string_view text) const {
    return static_cast<int>(LinesLogged(text).size());
}

std::vector<std::string> GameTest::LinesLogged(std::string_view text) const {
    std::vector<std::string> lines;
    std::ranges::copy_if(_log, std::back_inserter(lines),
                         [text](const std::string& line) { return line.find(text) != std::string::npos; });
    return lines;
}

void GameTest::KillNow() const {
    if (!_endTime)
        throw std::logic_error("only an earlier run can be killed");
    *_endTime = clock.UnixTime();
    // _exit runs no destructors, so the data folder survives for the next run, but it also leaves
    // stdio buffers unwritten, hence the flush.
    std::fflush(nullptr);
    _exit(HasFailure() || Diagnostics::UncaughtErrors() > 0);
}

void GameTest::RunInChild(const std::function<void(void*)>& run, void* result, size_t size) {
    if (_isStarted)
        throw std::logic_error("an earlier run must come before this process starts the game");

    // Shared with the child: the time at which it ended, followed by its result.
    const size_t sharedSize = sizeof(double) + size;
    // The end time takes the first 8 bytes and the result follows, so a 4-byte int makes 12 in
    // all.
    auto* endTime =
        static_cast<double*>(mmap(nullptr, sharedSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        _endTime = endTime;
        Diagnostics::Guarded([&] { run(endTime + 1); });
        // Kill only sets a flag: the run plays on to its end and just the quitting is left out.
        if (!_isKilled)
            Application::Quit();
        *endTime = clock.UnixTime();
        std::fflush(nullptr);
        _exit(HasFailure() || Diagnostics::UncaughtErrors() > 0);
    }

    int status = 0;
    waitpid(child, &status, 0);
    // The raw wait status is 0 only for a normal exit with code 0, so failed checks in the child
    // and a fatal signal both show here.
    EXPECT_EQ(status, 0) << "the earlier run failed";
    clock.SetUnixTime(*endTime);
    if (result)
        std::memcpy(result, endTime + 1, size);
    munmap(endTime, sharedSize);
}

}
