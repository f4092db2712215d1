/*
 * Makes the bank's controller on restore, runs its incomes between init and stop, and copies its
 * state for saving.
 */
#include "framework/services/piggy_bank/PiggyBankModule.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

void PiggyBankSaveData::Fill(const PiggyBankModule& module) {
    currencyValue = module.Controller().CurrencyValue();
    currentLevelIndex = module.Controller().CurrentLevelIndex();
}

void PiggyBankModule::Restore() {
    _controller = std::make_unique<PiggyBankController>(*this);
    Persistence().Clear();
}

void PiggyBankModule::RunInit(Callback callback) {
    _controller->Init();
    Routines::OnNextFrame(this, std::move(callback));
}

void PiggyBankModule::Stop() {
    PersistentModule::Stop();
    // Null until Restore has run, so a stop before that has nothing to dispose.
    if (_controller)
        _controller->Dispose();
}

}
