#pragma once

#include "engine/content/Resources.h"
#include "engine/core/Routines.h"
#include "framework/core/modules/ModuleSettings.h"

namespace com::Ostavel::HalcyraFramework {

class ModulesManager;

/// What happens to a module when its scene is left.
enum class EModuleUnloadMode { None, Stop, Clear };

/// One feature of the game. Its scene's manager first sets every module up, then initializes each; a module with an
/// init condition lets loading go on and initializes when that is met. Modules are assets, so they outlive scenes.
class Module : public Asset {
public:
    const std::string& Key() const { return AssetName(); }
    /// The manager that last set the module up.
    ModulesManager* GetModulesManager() const { return _modulesManager; }
    bool IsSetup() const { return _isSetup; }
    bool IsInitialized() const { return _isInitialized; }

    // For the manager. Each callback is invoked exactly once.
    virtual void Setup(ModulesManager& modulesManager, Callback callback);
    virtual void Init(Callback callback);
    /// `exists` says whether the next scene lists this module too.
    void Unload(bool exists);

    Event<> OnSetup;
    /// Loses its subscribers when the module stops.
    Event<> OnInitialize;
    /// The module is about to stop because its scene is left; all its state is still whole.
    Event<> OnBeforeUnload;

protected:
    virtual ICondition* InitCondition() const { return nullptr; }
    virtual EModuleUnloadMode UnloadModeWhenModuleExists() const { return EModuleUnloadMode::Clear; }
    virtual EModuleUnloadMode UnloadModeWhenModuleNotExists() const { return EModuleUnloadMode::Clear; }

    // A feature's own steps. An override of `Stop` calls this one, and must cope with never having been set up.
    virtual void RunSetup(Callback callback) { callback(); }
    virtual void RunInit(Callback callback) { callback(); }
    virtual void Stop();
    /// Stops, and makes the next scene set the module up anew.
    virtual void Clear();

private:
    void InitConditionController_OnComplete();
    void DropInitCondition();
    void Initialize(Callback callback);

    ModulesManager* _modulesManager = nullptr;
    bool _isSetup = false;
    bool _isInitialized = false;
    std::shared_ptr<IConditionController> _initConditionController;
    /// Tells an init that ends after a stop from the current one.
    int _stopCount = 0;
};

/// A module with a settings asset, from which it takes its init condition.
template <std::derived_from<ModuleSettings> TSettings, std::derived_from<Module> TBase = Module>
class ConfiguredModule : public TBase {
public:
    static void Describe(Type<ConfiguredModule>& type) {
        type.template Extends<TBase>().Field("settings", &ConfiguredModule::_settings);
    }

    TSettings& Settings() const { return *_settings; }

protected:
    ICondition* InitCondition() const override { return _settings->InitCondition(); }

private:
    TSettings* _settings = nullptr;
};

}
