/*
 * Ties the piggy bank to the module's life cycle and to its save record. The module owns the
 * controller, from which the save data copies the held amount and the level index.
 */
#pragma once

#include "framework/core/persistence/PersistentModule.h"
#include "framework/services/piggy_bank/PiggyBankController.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

struct PiggyBankSaveData {
    auto Fields() { return std::tie(currencyValue, currentLevelIndex); }
    void Fill(const PiggyBankModule& module);

    double currencyValue = 0;
    int currentLevelIndex = 0;
};

using PiggyBankPersistenceManager = PersistenceManager<PiggyBankModule, PiggyBankSaveData>;

/// Keeps the piggy bank. It fills from the module's init on.
class PiggyBankModule final : public PersistentModule<PiggyBankSettings, PiggyBankPersistenceManager> {
public:
    /// Exists from the setup on.
    PiggyBankController& Controller() const { return *Handle<PiggyBankController>(_controller.get()); }

private:
    void Restore() override;
    void RunInit(Callback callback) override;
    void Stop() override;

    // Each Restore destroys the one before, so a reference to it must not be kept across a setup.
    std::unique_ptr<PiggyBankController> _controller;
};

}
