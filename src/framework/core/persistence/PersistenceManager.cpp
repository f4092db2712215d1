#include "framework/core/persistence/PersistenceManager.h"

#include "framework/core/modules/ModulesManager.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/persistence/WaitingSaves.h"
#include "framework/core/update/PauseManager.h"
#include "framework/core/utilities/ArrayExtensions.h"
#include "platform/files/DataFolder.h"

#include <algorithm>

namespace com::Ostavel::HalcyraFramework::inline Persistence {
namespace {

std::vector<PersistenceManagerBase*> managers;

}

PersistenceManagerBase::PersistenceManagerBase(Module& module, const PersistenceSettings& settings)
    : _filename(DataFolder::Path() / (module.Key() + "_" + settings.VersionName() + ".gd")), _module(module),
      _settings(settings) {
    // One module's failure must not cost the others their last save.
    if (PauseManager* pauseManager = PauseManager::Instance())
        pauseManager->OnPause.Subscribe(this, [this] { Diagnostics::Guarded([this] { OnPause(); }); });
    module.OnBeforeUnload.Subscribe(this, &PersistenceManagerBase::SaveIfDirty);
    managers.push_back(this);
}

PersistenceManagerBase::~PersistenceManagerBase() {
    std::erase(managers, this);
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
    _waitingOnEnd = std::move(onEnd);
    // Every save then waiting goes with this one, so that the files one event changes land as one change: a level
    // and its cost are asked for in the same frame, but the coins are only written once they are published.
    _waitForSaveCoroutine = Routines::After(this, WAIT_FOR_SAVE, [] {
        if (SaveTransaction::IsOpen())
            return SaveAllWaiting();
        SaveTransaction change;
        SaveAllWaiting();
        change.CommitInBackground();
    });
}

bool PersistenceManagerBase::IsAnyWaiting() {
    return std::ranges::any_of(
        managers, [](const PersistenceManagerBase* manager) { return manager->_isDirty && !manager->_isDisposed; });
}

void PersistenceManagerBase::SaveAllWaiting() {
    // A save may bring a manager into being or end one, and may ask for another's save, such as the count of what it
    // publishes: that goes too, within a few rounds.
    for (int round = 0; round < 4; ++round) {
        bool saved = false;
        for (PersistenceManagerBase* manager : std::vector(managers)) {
            if (Contains(managers, manager) && manager->_isDirty) {
                manager->SaveWaiting();
                saved = true;
            }
        }
        if (!saved)
            return;
    }
}

bool PersistenceManagerBase::CanAllLand(std::vector<std::filesystem::path> others) {
    for (const PersistenceManagerBase* manager : managers)
        others.push_back(manager->_filename);
    return WaitingSaves::CanLand(others);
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

void PersistenceManagerBase::SaveWaiting() {
    if (!_isDirty)
        return;
    Callback onEnd = std::move(_waitingOnEnd);
    CancelWait();
    SaveAsync(std::move(onEnd));
}

void PersistenceManagerBase::CancelWait() {
    _isDirty = false;
    _waitingOnEnd = nullptr;
    _waitForSaveCoroutine.Kill();
}

}
