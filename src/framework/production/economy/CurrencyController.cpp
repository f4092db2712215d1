/*
 * Moves a currency's balance from pending to published. Add, Substract and Set touch the pending
 * value alone, and Sync copies it over and raises the difference: from 100, adding 30 and taking
 * 50 in one frame gives listeners a single -20.
 */
#include "framework/production/economy/CurrencyController.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

void CurrencyController::Describe(Type<CurrencyController>& type) {
    type.Field("model", &CurrencyController::_model);
}

void CurrencyController::Add(double value) {
    if (value > 0)
        _frameCurrencyValue += value;
}

void CurrencyController::Substract(double value) {
    if (value > 0)
        _frameCurrencyValue -= value;
}

void CurrencyController::Sync() {
    // Stored before the event is raised, so listeners already read the new balance.
    const double previous = std::exchange(_value, _frameCurrencyValue);
    if (_value != previous)
        OnChange.Raise(_value - previous);
}

void CurrencyController::Restart() {
    Set(_model->StartingValue());
    Sync();
}

// The published value stays as it was until the next Sync, which reports the restored balance as a
// change.
void CurrencyController::Setup(EconomyModule& context, double balance) {
    _context = &context;
    Set(balance);
}

void CurrencyController::Init() {
    if (LateUpdateManager* manager = LateUpdateManager::Instance())
        manager->Add(this);
}

void CurrencyController::Dispose() {
    LateUpdateManager::Remove(this);
    OnChange.Clear();
}

}
