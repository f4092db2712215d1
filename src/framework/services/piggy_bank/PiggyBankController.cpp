#include "framework/services/piggy_bank/PiggyBankController.h"

#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/services/piggy_bank/PiggyBankModule.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

PiggyBankController::PiggyBankController(PiggyBankModule& context)
    : _context(context), _currencyValue(context.Persistence().Data().currencyValue),
      _currentLevelIndex(std::max(0, context.Persistence().Data().currentLevelIndex)),
      _rewardMultiplier(1 + GetLevelMultiplier(_currentLevelIndex)) {}

void PiggyBankController::Init() {
    for (const PiggyBankIncome& income : _context.Settings().IncomesConditions()) {
        const auto& condition = _incomes.emplace_back(income.incomeCondition->GetController());
        condition->Start();
        condition->OnComplete.Subscribe(this, [this, &income](IConditionController& completed) {
            AddCurrency(income.currencyIncome);
            completed.Reset();
        });
    }
}

void PiggyBankController::Dispose() {
    for (const auto& condition : std::exchange(_incomes, {}))
        condition->Dispose();
}

// What fills the bank is a count of what the player did, so it is saved with that: in its change, or a second later
// with the other waiting saves. Saved at once, it landed before the improvement that filled it, and without it.
void PiggyBankController::AddCurrency(double amount) {
    _currencyValue += amount;
    OnCurrencyChange.Raise(amount);
    _context.Persistence().WaitAndSaveAsync();
}

double PiggyBankController::Crack() {
    // What was paid out and the emptied bank.
    SaveTransaction crack;
    const double paid = _currencyValue * _rewardMultiplier * _improveMultiplier;
    CurrencyController& currency = _context.Settings().IncomeCurrency();
    currency.Add(paid);
    // Before the emptied bank, so that no kill can lose what was paid for.
    Handle<EconomyModule>(currency.Context())->Persistence().Save();

    _currencyValue = 0;
    LevelUp();
    OnCrack.Raise(paid);
    _context.Persistence().SaveAsync();
    return paid;
}

double PiggyBankController::Crack(int level) {
    return level == NextLevelIndex() ? Crack() : 0;
}

int PiggyBankController::GetLevelNumber(int index) const {
    return std::min(index, static_cast<int>(_context.Settings().Levels().size()) - 1) + 1;
}

PiggyBankLevel& PiggyBankController::GetPiggyBankLevel(int index) const {
    return *_context.Settings().Levels().at(GetLevelNumber(std::max(index, 0)) - 1);
}

void PiggyBankController::LevelUp() {
    _currentLevelIndex = NextLevelIndex();
    _rewardMultiplier = 1 + GetLevelMultiplier(_currentLevelIndex);
}

float PiggyBankController::GetLevelMultiplier(int index) const {
    const PiggyBankSettings& settings = _context.Settings();
    const int reached = GetLevelNumber(index);
    float sum = 0;
    for (int i = 0; i < reached; ++i)
        sum += settings.Levels()[i]->RewardMultiplier();
    return sum + static_cast<float>(index - (reached - 1)) * settings.MultiplierAfterLastLevel();
}

}
