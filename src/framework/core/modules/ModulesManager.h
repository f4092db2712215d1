#pragma once

#include "framework/core/connections/ServiceConnection.h"
#include "framework/core/modules/Downloader.h"
#include "framework/core/modules/Module.h"
#include "framework/core/modules/Upgrader.h"

namespace com::Ostavel::HalcyraFramework {

/// Loads what a scene needs, one item at a time and each after the last has called back: upgraders, connections,
/// downloaders, every module's setup, then every module's init. There is no time-out.
class ModulesManager : public Asset {
public:
    enum class EState {
        Awake,
        UpgradingPersistence,
        SettingUpServices,
        Downloading,
        SettingUpModules,
        InitializingModules,
        Loaded,
    };

    static void Describe(Type<ModulesManager>& type);

    // Entering and leaving the scene.
    void Load();
    void Unload(const ModulesManager& nextModulesManager);
    /// Returns to the authored state: not loaded, no subscribers, saving unlocked, upgraders still to run.
    void Release();

    // Progress. The current step can pass the total when an upgrader reports steps of its own.
    EState State() const { return _state; }
    bool IsLoaded() const { return _state == EState::Loaded; }
    int TotalLoadingSteps() const { return _totalLoadingSteps; }
    int CurrentLoadingStep() const { return _currentLoadingStep; }

    // This scene's modules. Each look-up gives the first match, or null.
    bool Exists(const Module* module) const;
    Module* GetModule(std::string_view key) const;
    template <class T>
    T* GetModule(std::string_view key) const {
        return dynamic_cast<T*>(GetModule(key));
    }
    template <class T>
    T* GetModule() const {
        for (Module* module : _modules) {
            if (T* match = dynamic_cast<T*>(module))
                return match;
        }
        return nullptr;
    }

    /// The asset of that name, whichever scene lists it; null when there is none. Of two modules that share a key,
    /// the current scene's.
    template <class T = Module>
    static T* Get(std::string_view key) {
        const ModulesManager* current = Current();
        T* listed = current ? current->GetModule<T>(key) : nullptr;
        return listed ? listed : Resources::Find<T>(key);
    }
    /// The current scene's module of that type; null when there is none.
    template <class T>
    static T* Get() {
        const ModulesManager* current = Current();
        return current ? current->GetModule<T>() : nullptr;
    }
    /// The current scene's manager; null before the first scene.
    static ModulesManager* Current();

    /// While this is set, no module of this manager can save. A cloud restore sets it.
    bool LockSaveGame() const { return _lockSaveGame; }
    void SetLockSaveGame(bool locked) { _lockSaveGame = locked; }

    Event<EState> OnStateChange;
    Event<> OnLoadProgress;
    /// Once per load, a frame after the last init.
    Event<> OnLoadComplete;
    /// Twice in each load, and when memory is low: the moment to drop caches that can be rebuilt.
    static inline Event<> OnUnloadUnusedAssets;

private:
    Routine RunPipeline();
    /// Logs the item, starts it with a callback, waits for that callback and counts the step.
    Routine RunStep(std::string description, std::function<void(Callback)> start);
    void Upgraders_OnProgress(int change);
    void Application_LowMemory();
    void SetState(EState state);
    void Advance(int steps);

    std::vector<Upgrader*> _upgraders;
    std::vector<ServiceConnection*> _androidServices;
    std::vector<Downloader*> _downloaders;
    std::vector<Module*> _modules;

    EState _state = EState::Awake;
    int _totalLoadingSteps = 0;
    int _currentLoadingStep = 0;
    bool _hasUpgraded = false;
    bool _lockSaveGame = false;
    RoutineHandle _pipeline;
};

}
