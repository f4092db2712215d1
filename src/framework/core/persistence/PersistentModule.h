#pragma once

#include "framework/core/persistence/PersistenceManager.h"

namespace com::Ostavel::HalcyraFramework::inline Persistence {

/// A module with settings and a save file. Its setup creates the persistence manager, calls `Restore` and ends a
/// frame later; its stop disposes that manager. docs/framework.md has a worked example.
template <std::derived_from<PersistenceSettings> TSettings, class TPersistence, class TBase = Module>
class PersistentModule : public ConfiguredModule<TSettings, TBase> {
public:
    /// Exists from the first setup on, and is replaced by each later one. Throws before that.
    TPersistence& Persistence() const { return *Handle<TPersistence>(_persistence.get()); }
    bool HasPersistence() const { return _persistence != nullptr; }

protected:
    /// Builds the feature's state and controller from `Persistence().Data()`.
    virtual void Restore() {}

    void RunSetup(Callback callback) override {
        CreatePersistence();
        Restore();
        Routines::OnNextFrame(this, std::move(callback));
    }

    void Stop() override {
        TBase::Stop();
        if (_persistence)
            _persistence->Dispose();
    }

    /// For a module whose setup has another shape.
    void CreatePersistence() {
        using TModule = typename TPersistence::ModuleType;
        _persistence = std::make_unique<TPersistence>(static_cast<TModule&>(*this), this->Settings());
    }

private:
    std::unique_ptr<TPersistence> _persistence;
};

}
