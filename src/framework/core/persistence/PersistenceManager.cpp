#include "framework/core/persistence/PersistenceManager.h"

#include "framework/core/modules/ModulesManager.h"
#include "framework/core/update/PauseManager.h"
#include "platform/files/DataFolder.h"

namespace com::Ostavel::HalcyraFramework::inline Persistence {

PersistenceManagerBase::PersistenceManagerBase(Module& module, const PersistenceSettings& settings)
    : _filename(DataFolder::Path() / (module.Key() + "_" + settings.VersionName() + ".gd")), _module(module),
      _settings(settings) {
    // One module's failure must not cost the others their last save.
    if (PauseManager* pauseManager = PauseManager::Instance())
        pauseManager->OnPause.Subscribe(this, [this] { Diagnostics::Guarded([this] { OnPause(); }); });
    module.OnBeforeUnload.Subscribe(this, &PersistenceManagerBase::SaveIfDirty);
}

bool PersistenceManagerBase::Save() {
    if (IsRefused())
        return false;
    CancelWait();
    return FillAndWrite();
}

void PersistenceManagerBase::SaveAsync(Callback onEnd) {
    if (IsRefused())
        return;
    CancelWait();
    FillAndWriteAsync(std::move(onEnd));
}

void PersistenceManagerBase::WaitAndSaveAsync(Callback onEnd) {
    if (_isDisposed)
        return;
    CancelWait();
    _isDirty = true;
    _waitForSaveCoroutine = Routines::After(this, WAIT_FOR_SAVE, [this, onEnd] {
        _isDirty = false;
        SaveAsync(onEnd);
    });
}

void PersistenceManagerBase::Dispose() {
    _isDisposed = true;
    CancelWait();
    Renew();
}

void PersistenceManagerBase::OnPause() {
    if (_module.IsInitialized())
        SaveIfDirty();
}

bool PersistenceManagerBase::IsRefused() const {
    const ModulesManager* manager = _module.GetModulesManager();
    return _saveDisabled || (manager && manager->LockSaveGame());
}

void PersistenceManagerBase::SaveIfDirty() {
    if (!_isDirty)
        return;
    CancelWait();
    Save();
}

void PersistenceManagerBase::CancelWait() {
    _isDirty = false;
    _waitForSaveCoroutine.Kill();
}

}
