/*
 * Loads a scene's items in one routine and counts the progress. `Load` works out the step total
 * and starts `RunPipeline`, which passes each item to `RunStep`; an item that never calls back
 * holds the load there. State, progress and completion go out as events. `Unload` tells each
 * module whether the next scene lists it too, and the module then decides how much of itself to
 * keep.
 */
#include "framework/core/modules/ModulesManager.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "framework/core/log/Log.h"
#include "framework/core/scenes/ScenesManager.h"
#include "framework/core/utilities/ArrayExtensions.h"
#include "platform/device/Device.h"
#include "platform/files/FileWriter.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

std::string NameAndType(const Asset& asset) {
    return fmt::format("{} ({})", asset.AssetName(), asset.TypeName());
}

/// A callback that a routine can wait for, whether it comes at once or on a later frame.
struct Completion {
    bool done = false;
    Event<> onDone;
};

}

void ModulesManager::Describe(Type<ModulesManager>& type) {
    type.Field("upgraders", &ModulesManager::_upgraders);
    type.Field("services", &ModulesManager::_androidServices);
    type.Field("downloaders", &ModulesManager::_downloaders);
    type.Field("modules", &ModulesManager::_modules);
}

void ModulesManager::Load() {
    Log::Notice("Load {0} {1}", Device::ProductName(), Device::Version());
    // The same manager can be loaded again, so the old subscription goes first and a warning is
    // handled once.
    Application::OnLowMemory.UnsubscribeAll(this);
    Application::OnLowMemory.Subscribe(this, &ModulesManager::Application_LowMemory);
    // Upgraders move files about, which a write from the scene before must not undo.
    FileWriter::Flush();
    SetState(EState::Awake);

    _currentLoadingStep = 0;
    // Each module counts twice, for set-up and init: 10 modules, 2 services and 1 downloader make
    // 23 steps before the upgraders add theirs.
    _totalLoadingSteps = static_cast<int>(2 * _modules.size() + _androidServices.size() + _downloaders.size());
    for (const Upgrader* upgrader : _upgraders)
        _totalLoadingSteps += _hasUpgraded ? 0 : upgrader->TotalSteps();

    // A pipeline left from an earlier load must end first, or both would advance the same counter.
    _pipeline.Kill();
    _pipeline = Routines::Run(this, RunPipeline());
}

void ModulesManager::Unload(const ModulesManager& nextModulesManager) {
    Application::OnLowMemory.UnsubscribeAll(this);
    // One module's failure must not cost the others their last save.
    for (Module* module : _modules)
        Diagnostics::Guarded([&] { module->Unload(nextModulesManager.Exists(module)); });
}

void ModulesManager::Release() {
    _pipeline.Kill();
    _state = EState::Awake;
    _totalLoadingSteps = _currentLoadingStep = 0;
    _hasUpgraded = _lockSaveGame = false;
    // `OnUnloadUnusedAssets` is static and shared by all managers, so it keeps its subscribers
    // here.
    OnStateChange.Clear();
    OnLoadProgress.Clear();
    OnLoadComplete.Clear();
}

bool ModulesManager::Exists(const Module* module) const {
    return Contains(_modules, module);
}

Module* ModulesManager::GetModule(std::string_view key) const {
    const auto found = std::ranges::find(_modules, key, [](const Module* module) { return module->Key(); });
    return found != _modules.end() ? *found : nullptr;
}

ModulesManager* ModulesManager::Current() {
    const Scene* scene = ScenesManager::CurrentScene();
    return scene ? scene->GetModulesManager() : nullptr;
}

Routine ModulesManager::RunPipeline() {
    SetState(EState::UpgradingPersistence);
    // The flag is set before the upgraders run, and later loads skip them until `Release` clears
    // it.
    if (!std::exchange(_hasUpgraded, true)) {
        for (Upgrader* upgrader : _upgraders) {
            upgrader->OnProgress.Subscribe(this, &ModulesManager::Upgraders_OnProgress);
            co_await RunStep("Upgrade " + NameAndType(*upgrader), std::bind_front(&Upgrader::Upgrade, upgrader));
            upgrader->OnProgress.UnsubscribeAll(this);
        }
        OnUnloadUnusedAssets.Raise();
    }

    SetState(EState::SettingUpServices);
    for (ServiceConnection* service : _androidServices)
        co_await RunStep("Service " + NameAndType(*service), std::bind_front(&ServiceConnection::Setup, service));

    SetState(EState::Downloading);
    for (Downloader* downloader : _downloaders)
        co_await RunStep("Download " + NameAndType(*downloader), std::bind_front(&Downloader::Download, downloader));

    SetState(EState::SettingUpModules);
    for (Module* module : _modules)
        co_await RunStep("Setup " + module->Key(), std::bind_front(&Module::Setup, module, std::ref(*this)));

    SetState(EState::InitializingModules);
    for (Module* module : _modules)
        co_await RunStep("Initialize " + module->Key(), std::bind_front(&Module::Init, module));

    // Every module has called back from init by now, though one whose condition is not met may
    // still be uninitialized.
    for (Downloader* downloader : _downloaders) {
        if (downloader->CleanAfterInitialization())
            downloader->Clean();
    }
    OnUnloadUnusedAssets.Raise();

    co_await NextFrame();
    // `WhenAllReady` checks `IsLoaded` again when `OnLoadComplete` wakes it, so the state has to
    // change before the event is raised.
    SetState(EState::Loaded);
    OnLoadComplete.Raise();
}

Routine ModulesManager::RunStep(std::string description, std::function<void(Callback)> start) {
    Log::Notice("{0}: {1}", _currentLoadingStep, description);
    // The callback shares ownership, so it can still write here if it comes after the routine was
    // killed.
    const auto completion = std::make_shared<Completion>();
    start([completion] {
        completion->done = true;
        completion->onDone.Raise();
    });
    // A callback that came during `start` has already raised `onDone`, and waiting for it now
    // would never end.
    if (!completion->done)
        co_await Raised(completion->onDone);
    Advance(1);
}

void ModulesManager::Upgraders_OnProgress(int change) {
    if (change != 0)
        Advance(change);
    Log::Notice("Upgrading");
}

void ModulesManager::Application_LowMemory() {
    Log::Warn("Memory Low, unloading unused assets...");
    OnUnloadUnusedAssets.Raise();
    Log::Warn("Unused assets unloaded");
}

void ModulesManager::SetState(EState state) {
    // The state is stored before the event, so subscribers that read `State()` see the new value.
    // Setting the same state again raises nothing.
    if (std::exchange(_state, state) != state)
        OnStateChange.Raise(state);
}

void ModulesManager::Advance(int steps) {
    _currentLoadingStep += steps;
    OnLoadProgress.Raise();
}

}
