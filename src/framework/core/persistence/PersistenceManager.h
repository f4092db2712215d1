#pragma once

#include "framework/core/modules/Module.h"
#include "framework/core/persistence/PersistenceSettings.h"

namespace com::Ostavel::HalcyraFramework::inline Persistence {

/// A record (see Record.h) that can copy its module's state into itself.
template <class TSaveData, class TModule>
concept ISaveData = std::default_initializable<TSaveData> && requires(TSaveData data, TModule& module) {
    data.Fill(module);
};

/// Decides when a module's save file is written: the part of PersistenceManager that does not depend on the record.
class PersistenceManagerBase : public Tracked {
public:
    static constexpr double WAIT_FOR_SAVE = 1;

    // Saving is refused while it is disabled or the scene's save lock is set. `onEnd` runs after a write, even a
    // failed one, but not for a request that was refused or superseded.
    virtual bool Save();
    virtual void SaveAsync(Callback onEnd = {});
    /// Saves one second after the last of a burst of requests, or sooner on a pause or when the scene is left.
    virtual void WaitAndSaveAsync(Callback onEnd = {});

    bool SaveDisabled() const { return _saveDisabled; }
    void SetSaveDisabled(bool disabled) { _saveDisabled = disabled; }

    const IPersistenceProvider& Provider() const { return _settings.PersistenceProvider(); }
    const std::filesystem::path& Filename() const { return _filename; }

    /// Ends this manager's routines and subscriptions. From then on only `Save` and `SaveAsync` write. A save still
    /// waiting is dropped: the unload has written what was pending, and a later write would fill the record from a
    /// module that has stopped.
    virtual void Dispose();

    /// Writes now, of every manager, the save that `WaitAndSaveAsync` holds back, as a change that saves several
    /// modules does before it lands.
    static void SaveAllWaiting();
    /// Whether a manager holds back a save (`WaitAndSaveAsync`): a change made and not yet written, which the next
    /// change takes along.
    static bool IsAnyWaiting();
    /// Whether a change could land now that writes any module's save, `others` and what waits (see
    /// `WaitingSaves::CanLand`): a step that cannot be undone, such as taking a payment's reward, asks first.
    static bool CanAllLand(std::vector<std::filesystem::path> others = {});

protected:
    PersistenceManagerBase(Module& module, const PersistenceSettings& settings);
    ~PersistenceManagerBase() override;

    /// Writes a pending save of an initialized module.
    virtual void OnPause();
    bool IsDirty() const { return _isDirty; }

    std::filesystem::path _filename;

private:
    virtual bool FillAndWrite() = 0;
    virtual void FillAndWriteAsync(Callback onEnd) = 0;

    bool IsRefused() const;
    void SaveIfDirty();
    void SaveWaiting();
    void CancelWait();

    Module& _module;
    const PersistenceSettings& _settings;
    RoutineHandle _waitForSaveCoroutine;
    Callback _waitingOnEnd;
    bool _isDirty = false;
    bool _saveDisabled = false;
    bool _isDisposed = false;
};

/// Holds one module's save record, loads it on first use, and fills it from the module before each write.
template <class TModule, class TSaveData>
class PersistenceManager : public PersistenceManagerBase {
public:
    using ModuleType = TModule;

    PersistenceManager(TModule& context, const PersistenceSettings& settings)
        : PersistenceManagerBase(context, settings), _context(context) {
        static_assert(ISaveData<TSaveData, TModule>);
    }

    /// The reference holds until the next `Load` or `Clear`.
    TSaveData& Data() { return _data ? *_data : Load(); }
    /// Reads the file again.
    virtual TSaveData& Load() { return _data.emplace(Provider().template LoadData<TSaveData>(_filename)); }
    /// Forgets the record: the next `Data` reads the file, and a save before that fills a new record.
    virtual void Clear() { _data.reset(); }

    /// Adopts a record and a file, and writes the one to the other as it is, whatever would refuse a save.
    virtual void SetData(TSaveData data, std::filesystem::path filename, bool async) {
        _data = std::move(data);
        _filename = std::move(filename);
        if (async)
            Provider().SaveDataAsync(*_data, _filename);
        else
            Provider().SaveData(*_data, _filename);
    }

protected:
    TModule& _context;
    std::optional<TSaveData> _data;

private:
    bool FillAndWrite() final { return Provider().SaveData(Fill(), _filename); }
    void FillAndWriteAsync(Callback onEnd) final { Provider().SaveDataAsync(Fill(), _filename, std::move(onEnd)); }

    const TSaveData& Fill() {
        if (!_data)
            _data.emplace();
        _data->Fill(_context);
        return *_data;
    }
};

}
