/*
 * Checks in which order modules are set up, initialized and stopped as scenes come and go. The
 * small classes here note what happens to them in the shared list `steps`, and the fixture
 * registers them and mounts scenes that list them. A test boots or visits a scene, runs frames
 * until it is active, and compares the notes with the expected order. `gateOpens` and `gateIsOpen`
 * let a test decide when a module held back by a `Gate` may go on.
 */
#include "framework/core/modules/TutorialModule.h"
#include "framework/core/modules/When.h"
#include "framework/core/update/UpdateManager.h"
#include "framework/core/utilities/AssetsHelper.h"
#include "platform/device/CrashReport.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> steps;

// Empties the list as it hands it over, so the next expectation sees only what came after.
std::vector<std::string> TakeSteps() {
    return std::exchange(steps, {});
}

/// Takes a frame for each of its steps, and notes them.
class Probe : public ConfiguredModule<ModuleSettings> {
public:
    static void Describe(Type<Probe>& type) { type.Extends<ConfiguredModule>().Field("shared", &Probe::_shared); }

private:
    void RunSetup(Callback callback) override { Step("setup", callback); }
    void RunInit(Callback callback) override { Step("init", callback); }
    void Stop() override {
        Module::Stop();
        steps.push_back("stop " + Key());
    }
    // A shared probe that the next scene lists too is stopped but keeps its setup: the tests below
    // see "init Shared" without a new "setup Shared", while A is set up again.
    EModuleUnloadMode UnloadModeWhenModuleExists() const override {
        return _shared ? EModuleUnloadMode::Stop : EModuleUnloadMode::Clear;
    }

    // The note is made at once, but the callback comes a frame later, so a module can be stopped
    // while its step is still under way.
    void Step(const std::string& name, Callback callback) {
        steps.push_back(name + " " + Key());
        Routines::OnNextFrame(this, std::move(callback));
    }

    bool _shared = false;
};

class ReportingUpgrader : public Upgrader {
    int TotalSteps() const override { return 1; }
    void Upgrade(Callback callback) override {
        steps.push_back("upgrade");
        SetProgress(1);
        callback();
    }
};

// The event and the flag are separate: raising the event releases a condition that is already
// waiting, while the flag answers one that starts or is checked later.
Event<> gateOpens;
bool gateIsOpen = false;

class Gate : public ICondition {
    struct Controller : IConditionController {
        double Progress() override { return gateIsOpen; }
        double CompleteValue() const override { return 1; }
        bool Check() override { return gateIsOpen; }
        bool Start() override {
            // Watches first and then tells whether the gate is open already, in which case no
            // event is needed.
            Watch(gateOpens, [this] { OnComplete.Raise(*this); });
            return gateIsOpen;
        }
        void Stop() override { StopWatching(); }
        void Reset() override {}
        void Dispose() override { Stop(); }
    };

    // A new controller for each request, so one user's watch is not stopped by another's.
    std::shared_ptr<IConditionController> GetController() const override { return std::make_shared<Controller>(); }
};

/// A scene object that waits for the module "A".
class Watcher : public Behaviour {
    void Start() override {
        steps.push_back("object starts");
        WhenInitialized(this, ModulesManager::Get("A"), [] { steps.push_back("object binds"); });
    }
};

class Modules : public GameTest {
protected:
    Modules() {
        Types::Register<Probe>("Probe");
        Types::Register<ReportingUpgrader>("ReportingUpgrader");
        Types::Register<Gate>("Gate");
        Types::Register<Watcher>("Watcher");
        Types::Register<TutorialModule>("TutorialModule");
        // `Home` lists A and Shared, while `Fair` and `Annex` list Shared alone; `Annex` differs
        // from `Fair` in its `changeSceneView`.
        Content::MountText("test/Watched.yaml", "{UpdateManager: {}, Watcher: {}}");
        Content::MountText("test/Probes.assets.yaml", R"(
A: {Probe: {settings: {ModuleSettings: {}}}}
Shared: {Probe: {settings: {ModuleSettings: {}}, shared: true}}
Gated: {Probe: {settings: {ModuleSettings: {initCondition: {Gate: {}}}}}}
Lesson: {TutorialModule: {}}
Old: {ReportingUpgrader: {}}
Home: {Scene: {template: test/Watched, loadingScene: test/Empty}}
HomeModules: {ModulesManager: {modules: [A, Shared]}}
Fair: {Scene: {template: test/Empty, loadingScene: test/Empty}}
FairModules: {ModulesManager: {modules: [Shared]}}
Annex: {Scene: {template: test/Empty, loadingScene: test/Empty, changeSceneView: Custom}}
AnnexModules: {ModulesManager: {modules: [Shared]}}
)");
    }

    void StartAtHome() {
        StartPlatform();
        Content::MountText("test/First.yaml",
                           "Bootstrap: {isALoadingScene: true, modulesManager: BootSceneModules, startScene: Home}");
        Scenes::LoadNow("test/First");
        RunUntilActive();
    }
    // Clears the notes first, so they hold what this change caused and nothing from before it.
    void Visit(std::string_view scene) {
        steps.clear();
        ScenesManager::ChangeScene(&Get<Scene>(scene));
        RunUntilActive();
    }
    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (const auto& scene : Scenes::All()) {
            if (scene->Name() != "Persistent")
                names.push_back(scene->Name());
        }
        return names;
    }
};

TEST_F(Modules, LoadOneAtATimeInPhases) {
    BootWith("TestSceneModules: {ModulesManager: {upgraders: [Old], services: [FirebaseConnection], "
             "downloaders: [RemoteConfig], modules: [A, Shared]}}");
    ModulesManager& manager = *ModulesManager::Current();
    EXPECT_THAT(TakeSteps(), ElementsAre("upgrade", "setup A", "setup Shared", "init A", "init Shared"));
    // One upgrade, one service, one download, two setups and two inits make 7. After the load the
    // current step stands one past the last, at 8.
    EXPECT_EQ(manager.TotalLoadingSteps(), 7);
    EXPECT_EQ(manager.CurrentLoadingStep(), 8);
    EXPECT_EQ(CountLogged("[NOTICE][ModulesManager] 3: Download RemoteConfig (RemoteConfig)"), 1);
    EXPECT_EQ(manager.GetModule<Probe>(), manager.GetModule("A"));
    EXPECT_EQ(manager.GetModule<TutorialModule>("A"), nullptr);

    // Subscribed after the first load, so the notes hold the second load's states. No setup, init
    // or upgrade appears among them, as that work is not repeated.
    manager.OnStateChange.Subscribe(nullptr, [](auto state) { steps.emplace_back(NameOf(state)); });
    manager.Load();
    // Step 6 is the first init, after an upgrade, a service, a download and two setups, so the
    // load is caught halfway.
    RunUntil([&] { return manager.CurrentLoadingStep() == 6; });
    EXPECT_FALSE(manager.IsLoaded());
    RunFrames();
    EXPECT_THAT(steps, ElementsAre("Awake", "UpgradingPersistence", "SettingUpServices", "Downloading",
                                   "SettingUpModules", "InitializingModules", "Loaded"));
}

TEST_F(Modules, AnInitConditionHoldsBackItsModuleAlone) {
    BootWith("TestSceneModules: {ModulesManager: {modules: [Gated, A]}}");
    auto& gated = Get<Module>("Gated");
    Tracked owner;
    WhenInitialized(&owner, {&Get<Module>("A"), &gated}, [] { steps.push_back("both ready"); });
    EXPECT_THAT(TakeSteps(), ElementsAre("setup Gated", "setup A", "init A"));

    // Raised twice, yet the module must be initialized once.
    gateOpens.Raise();
    gateOpens.Raise();
    RunFrames(3);
    EXPECT_THAT(TakeSteps(), ElementsAre("init Gated", "both ready"));

    // Now the condition holds from the start, so the module is initialized during the load without
    // the event.
    gateIsOpen = true;
    Visit("TestScene");
    EXPECT_TRUE(gated.IsInitialized());
}

TEST_F(Modules, AStoppedModuleIsNotInitializedLate) {
    BootWith("TestSceneModules: {ModulesManager: {modules: [Gated]}}");
    // The init begins, but its callback is due a frame later, and the change to a scene without
    // the module comes first.
    gateOpens.Raise();
    Visit("Fair");
    EXPECT_FALSE(Get<Module>("Gated").IsInitialized()) << "its init was under way";

    // This time the module is still waiting at the gate when its scene is left, so the event must
    // find nobody to release.
    Visit("TestScene");
    Visit("Fair");
    gateOpens.Raise();
    RunFrames(3);
    EXPECT_FALSE(Get<Module>("Gated").IsInitialized()) << "it was waiting";
}

TEST_F(Modules, ACompletedTutorialIsStoppedInsteadOfInitialized) {
    BootWith("TestSceneModules: {ModulesManager: {modules: [Lesson]}}");
    auto& lesson = Get<TutorialModule>();
    EXPECT_TRUE(lesson.IsInitialized());
    lesson.Complete();
    Visit("TestScene");
    EXPECT_TRUE(lesson.IsSetup());
    EXPECT_FALSE(lesson.IsInitialized());
}

TEST_F(Modules, SceneObjectsStartFirstAndBindAfterEveryLoad) {
    StartAtHome();
    EXPECT_THAT(TakeSteps(),
                ElementsAre("object starts", "setup A", "setup Shared", "init A", "init Shared", "object binds"));
    // Repeated, since something left over from one load would show in the next.
    for (int i = 0; i < 3; ++i) {
        // A handle does not keep the object alive: it must turn empty once the old scene is gone,
        // while a new instance takes over.
        const Handle<UpdateManager> old = UpdateManager::Instance();
        Visit("Home");
        EXPECT_THAT(steps, ElementsAre("stop A", "stop Shared", "object starts", "setup A", "init A", "init Shared",
                                       "object binds"));
        EXPECT_FALSE(old);
        EXPECT_TRUE(UpdateManager::HasInstance());
        EXPECT_THAT(LoadedScenes(), ElementsAre("Watched"));
    }
}

TEST_F(Modules, AChangeKeepsWhatTheNextSceneListsAndIgnoresASecondRequest) {
    StartAtHome();
    // Both subscriptions ask for a reload in the middle of the change. If either were obeyed, a
    // second round of states would follow "Active" or break into the list below.
    ScenesManager::OnBeforeSceneChange.Subscribe(nullptr, ScenesManager::ReloadScene);
    ScenesManager::OnSceneChange.Subscribe(nullptr, [] {
        steps.push_back("scene changes");
        ScenesManager::ReloadScene();
    });
    ScenesManager::OnStateChange.Subscribe(nullptr, [] { steps.emplace_back(NameOf(ScenesManager::State())); });
    Visit("Fair");
    EXPECT_THAT(steps, ElementsAre("LoadingScene", "stop A", "stop Shared", "scene changes", "LoadingModules",
                                   "init Shared", "Active"));
    EXPECT_FALSE(Get<Module>("A").IsSetup());
    EXPECT_FALSE(Get<ModulesManager>("HomeModules").IsLoaded());
    EXPECT_EQ(CrashReport::Metadata().at("active_scene"), "Fair");
    EXPECT_EQ(ScenesManager::Progress(), 0);
}

TEST_F(Modules, ACustomChangeLeavesTheOldModulesRunning) {
    StartAtHome();
    Visit("Annex");
    // No module is stopped or initialized, although the scene itself has been replaced.
    EXPECT_THAT(steps, IsEmpty());
    EXPECT_TRUE(Get<Module>("A").IsInitialized());
    EXPECT_THAT(LoadedScenes(), ElementsAre("Empty"));
}

TEST_F(Modules, TheFirstSceneMayBeTheStartSceneAndBootsOnlyOnce) {
    StartPlatform();
    ScenesManager::OnStateChange.Subscribe(nullptr, [] { steps.emplace_back(NameOf(ScenesManager::State())); });
    Build("Bootstrap: {startScene: Fair}");
    RunUntilActive();
    // The second `Bootstrap` asks for another scene, and the ten frames give a load it might
    // wrongly start time to show up in the notes.
    Build("Bootstrap: {startScene: Home}");
    RunFrames(10);
    EXPECT_THAT(steps, ElementsAre("LoadingModules", "setup Shared", "init Shared", "Active"));
}

TEST_F(Modules, AreFoundByAddressAtOnceOrNotAtAll) {
    Module* found = nullptr;
    AssetsHelper::Get("A", found);
    EXPECT_EQ(found, &Get<Module>("A"));

    // Kept as plain addresses, because the answers come as pointers to different types.
    std::vector<const void*> answers;
    const auto note = [&answers](const auto* asset) { answers.push_back(asset); };
    // An unknown name and an asset of another type, `Home` being a scene, are both answered with
    // null. No frame is run before the check, so the answers must come during the calls.
    AssetsHelper::Get<Module>("Nowhere", note);
    AssetsHelper::Get<Module>("Home", note);
    AssetsHelper::GetFromResources<Scene>("Home", note);
    EXPECT_THAT(answers, ElementsAre(nullptr, nullptr, &Get<Scene>("Home")));
}

}
}
