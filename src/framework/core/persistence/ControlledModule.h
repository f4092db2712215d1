#pragma once

#include "framework/core/persistence/PersistentModule.h"

namespace com::Ostavel::HalcyraFramework::inline Persistence {

/// A saved feature that one controller runs. Each setup builds the controller anew from the module, init calls its
/// `Init` and stop its `Dispose`.
template <class TSettings, class TPersistence, class TController>
class ControlledModule : public PersistentModule<TSettings, TPersistence> {
    using Base = PersistentModule<TSettings, TPersistence>;

public:
    /// Exists from the first setup on, and is replaced by each later one. Throws before that.
    TController& Controller() const { return *Handle<TController>(_controller.get()); }
    bool HasController() const { return _controller != nullptr; }

    /// Writes the save file in the background, and then lets go of the record.
    void SaveAsync() {
        TPersistence* persistence = &this->Persistence();
        persistence->SaveAsync(WhileAlive(persistence, [persistence] { persistence->Clear(); }));
    }

protected:
    void Restore() override {
        _controller = std::make_unique<TController>(static_cast<typename TPersistence::ModuleType&>(*this));
        this->Persistence().Clear();
    }

    void RunInit(Callback callback) override {
        _controller->Init();
        callback();
    }

    void Stop() override {
        Base::Stop();
        if (_controller)
            _controller->Dispose();
    }

private:
    std::unique_ptr<TController> _controller;
};

}
