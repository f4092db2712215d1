#pragma once

#include "framework/core/modules/ModulesManager.h"
#include "framework/core/scenes/ScenesManager.h"
#include "platform/files/Files.h"
#include "platform/services/ServiceFaults.h"
#include "support/EngineTest.h"

namespace com::Ostavel::HalcyraFramework {

/// The shipped game without a window, on an empty data folder and a clock that the test moves.
///
///     TEST_F(GameTest, KeepsTheLanternLit) {
///         EarlierRun([&] {
///             Boot();
///             Get<LanternModule>().Light();
///         });
///         Away(60);
///         Boot();
///         EXPECT_TRUE(Get<LanternModule>().IsLit());
///     }
class GameTest : public EngineTest {
protected:
    GameTest();
    ~GameTest() override;

    // Starting. Each returns once the scene is active; one of them may be called, once, in each run.
    /// Loads a scene's modules with its update managers and none of its other objects, also after a scene change.
    void Boot(const std::string& scene = "GameScene");
    /// The same for a scene of the test's own, "TestScene": `assets` is YAML that defines "TestSceneModules".
    void BootWith(std::string assets);
    /// Starts as the program does, with every scene object.
    void BootWholeGame();
    /// Only opens the data folder and starts the services. The three above do it themselves.
    void StartPlatform();

    /// Plays one run of the game in a process of its own, which ends by quitting unless it calls `Kill`. The clock
    /// then stands where that run left it. Call it before this process boots. A plain result is handed back.
    template <class Run>
    auto EarlierRun(Run run) {
        using Result = decltype(run());
        if constexpr (std::is_void_v<Result>) {
            RunInChild([&](void*) { run(); }, nullptr, 0);
        } else {
            static_assert(std::is_trivially_copyable_v<Result>);
            Result result{};
            RunInChild([&](void* place) { *static_cast<Result*>(place) = run(); }, &result, sizeof result);
            return result;
        }
    }
    /// Makes the earlier run end with no pause and no saving.
    void Kill() { _isKilled = true; }
    /// Ends the earlier run at once, from anywhere in the game's code, as a kill at that moment would.
    [[noreturn]] void KillNow() const;
    /// Time passes with the game paused or, between runs, closed.
    void Away(double seconds);
    /// Fails the test, and ends it, when `condition` is still false after `seconds`.
    void RunUntil(const std::function<bool()>& condition, double seconds = 120);
    void RunUntilActive() { RunUntil(ScenesManager::IsActive); }

    // Assets. Both throw when there is none.
    template <class T>
    static T& Get(std::string_view name) {
        return Resources::Get<T>(name);
    }
    /// The current scene's module of that class.
    template <class T>
    static T& Get() {
        return *Handle<T>(ModulesManager::Get<T>());
    }

    // Files in the data folder, by relative name.
    bool HasFile(const std::string& name) const { return Files::Exists(dataFolder / name); }
    Bytes ReadFile(const std::string& name) const { return Files::Read(dataFolder / name); }
    void WriteFile(const std::string& name, std::string_view contents) const;
    /// A JSON object whose keys override the shipped remote configuration from the next fetch on.
    void SetRemoteConfig(std::string_view json) const { WriteFile("services/remote-config.json", json); }

    /// How many of this run's log lines contain `text`.
    int CountLogged(std::string_view text) const;
    /// Those lines, in their order.
    std::vector<std::string> LinesLogged(std::string_view text) const;

    std::filesystem::path dataFolder;
    // Launch options; set them before starting. Later, use ServiceFaults::Set.
    std::vector<std::string> faults;
    std::string launchLink;
    /// False to meet the terms of use, the welcome and the tutorials.
    bool termsAccepted = true;

private:
    void RunInChild(const std::function<void(void*)>& run, void* result, size_t size);

    std::vector<std::string> _log;
    bool _isStarted = false;
    bool _isKilled = false;
    /// In an earlier run, where it hands back the time at which it ended.
    double* _endTime = nullptr;
};

}
