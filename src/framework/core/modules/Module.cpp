/*
 * Takes a module through set-up, an optional wait for a condition, initialization and stopping. A
 * step that is already done calls back at once. When a condition is not yet met, the manager is
 * called back right away and the condition's completion event starts the initialization later.
 */
#include "framework/core/modules/Module.h"

namespace com::Ostavel::HalcyraFramework {

void Module::Setup(ModulesManager& modulesManager, Callback callback) {
    // Set before the early return, so a module that kept its set-up still points at the new
    // scene's manager.
    _modulesManager = &modulesManager;
    if (_isSetup)
        return callback();
    RunSetup([this, callback] {
        _isSetup = true;
        OnSetup.Raise();
        callback();
    });
}

void Module::Init(Callback callback) {
    if (_isInitialized)
        return callback();
    if (ICondition* condition = InitCondition()) {
        DropInitCondition();
        _initConditionController = condition->GetController();
        if (!_initConditionController->Start()) {
            _initConditionController->OnComplete.Subscribe(this, &Module::InitConditionController_OnComplete);
            return callback();
        }
        DropInitCondition();
    }
    Initialize(std::move(callback));
}

void Module::Unload(bool exists) {
    const EModuleUnloadMode mode = exists ? UnloadModeWhenModuleExists() : UnloadModeWhenModuleNotExists();
    if (mode == EModuleUnloadMode::None)
        return;
    OnBeforeUnload.Raise();
    mode == EModuleUnloadMode::Clear ? Clear() : Stop();
}

void Module::Stop() {
    _isInitialized = false;
    // An init still running holds the old count, so when it ends it calls back without marking the
    // module initialized.
    ++_stopCount;
    DropInitCondition();
    OnInitialize.Clear();
}

void Module::Clear() {
    Stop();
    _isSetup = false;
}

void Module::InitConditionController_OnComplete() {
    DropInitCondition();
    Initialize([] {});
}

void Module::DropInitCondition() {
    if (const auto controller = std::exchange(_initConditionController, nullptr)) {
        controller->OnComplete.Unsubscribe(this, &Module::InitConditionController_OnComplete);
        controller->Dispose();
    }
}

void Module::Initialize(Callback callback) {
    RunInit([this, callback, stopCount = _stopCount] {
        if (stopCount == _stopCount) {
            _isInitialized = true;
            OnInitialize.Raise();
        }
        callback();
    });
}

}
