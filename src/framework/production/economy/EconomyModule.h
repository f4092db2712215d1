#pragma once

#include "framework/core/persistence/PersistentModule.h"
#include "framework/production/economy/EconomySaveData.h"
#include "framework/production/economy/EconomySettings.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

/// Saves published balances only, so each kind of save first lets the pending ones through.
class EconomyPersistenceManager final : public PersistenceManager<EconomyModule, EconomySaveData> {
public:
    using PersistenceManager::PersistenceManager;

    /// Publishes every currency now, even when the write is refused.
    bool Save() override;
    /// Writes on the next frame, once the late update has published; inside a `SaveTransaction`, publishes now.
    void SaveAsync(Callback onEnd = {}) override;

private:
    void OnPause() override;
    void Publish() const;
    Routine SaveOncePublished(Callback onEnd);
};

/// Owns the currencies: restores their balances, has them publish every frame, and saves them.
class EconomyModule final : public PersistentModule<EconomySettings, EconomyPersistenceManager> {
public:
    /// The currency of the economy module with that name; null when either does not exist.
    static CurrencyController* FindCurrency(std::string_view economyModule, std::string_view currency);
    /// The currency of whichever economy module lists it.
    static CurrencyController* FindCurrency(std::string_view currency);

private:
    ICondition* InitCondition() const override { return nullptr; }
    void Restore() override;
    void RunInit(Callback callback) override;
    void Stop() override;
};

}
