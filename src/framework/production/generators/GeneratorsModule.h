#pragma once

#include "framework/core/persistence/PersistentModule.h"
#include "framework/production/generators/GeneratorsController.h"
#include "framework/production/generators/GeneratorsProgression.h"
#include "framework/production/generators/GeneratorsSettings.h"
#include "framework/production/generators/OfflineGeneratorsController.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

/// Saves on every pause, since time away is counted from the last save.
class GeneratorsPersistenceManager final : public PersistenceManager<GeneratorsModule, GeneratorsSaveData> {
public:
    using PersistenceManager::PersistenceManager;

    /// 0 for a new game, and negative when the clock was set back. The first reading after a start or a `Save` fixes
    /// it, and later ones add the real time since.
    float TimeSinceLastSave();

    bool Save() override;
    /// Saves nothing during loading, when the time away is still unpaid.
    void OnPause() override;

private:
    double _checkTime = 0;
    float _timeSinceLastSave = 0;
};

/// The tower's feature module, through which everything else reaches the generators.
class GeneratorsModule final : public PersistentModule<GeneratorsSettings, GeneratorsPersistenceManager> {
public:
    // Each setup makes these anew. Before the first they throw.
    GeneratorsController& Controller() const { return Existing(_controller); }
    GeneratorsProgression& Progression() const { return Existing(_progression); }
    OfflineGeneratorsController& Offline() const { return Existing(_offline); }

    CurrencyController* PurchaseCurrency() const { return Settings().PurchaseCurrency(); }
    CurrencyController* CollectCurrency() const { return Settings().CollectCurrency(); }

private:
    template <class T>
    static T& Existing(const std::unique_ptr<T>& part) {
        if (!part)
            ThrowNullHandle(typeid(T));
        return *part;
    }

    void Restore() override;
    void RunInit(Callback callback) override;
    void Stop() override;

    std::unique_ptr<GeneratorsController> _controller;
    std::unique_ptr<GeneratorsProgression> _progression;
    std::unique_ptr<OfflineGeneratorsController> _offline;
};

}
