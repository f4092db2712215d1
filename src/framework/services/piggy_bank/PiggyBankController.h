#pragma once

#include "framework/services/piggy_bank/PiggyBankSettings.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

class PiggyBankModule;

/// Saves up a currency while the player plays, and pays it out with its level's bonus when it is cracked.
class PiggyBankController final : public Tracked {
public:
    explicit PiggyBankController(PiggyBankModule& context);

    // Starting and stopping the incomes.
    void Init();
    void Dispose();

    // What it holds.
    double CurrencyValue() const { return _currencyValue; }
    /// What a crack would pay now.
    double CurrencyReward() const { return _currencyValue * CurrentMultiplier(); }
    void AddCurrency(double amount);

    // Cracking pays out, empties the bank and raises its level. Each gives the amount paid.
    bool CanCrack() const { return _currencyValue > 0; }
    double Crack();
    /// Only when `level` is the current index plus 1.
    double Crack(int level);

    // Levels. The index goes on past the last level; the number, which counts from 1, and the look stay at the last.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    int CurrentLevelNumber() const { return GetLevelNumber(_currentLevelIndex); }
    int GetLevelNumber(int index) const;
    PiggyBankLevel& CurrentPiggyBankLevel() const { return GetPiggyBankLevel(_currentLevelIndex); }
    PiggyBankLevel& NextPiggyBankLevel() const { return GetPiggyBankLevel(NextLevelIndex()); }
    PiggyBankLevel& GetPiggyBankLevel(int index) const;
    void LevelUp();

    // The payout multiplier.
    float CurrentMultiplier() const { return _rewardMultiplier * _improveMultiplier; }
    /// Without the improvements.
    float NextPiggyBankLevelRewardMultiplier() const { return 1 + GetLevelMultiplier(NextLevelIndex()); }
    /// Lasts until the module is set up again.
    void ImproveMultiplier(float improve) { _improveMultiplier *= improve; }

    /// Carries the amount added.
    Event<double> OnCurrencyChange;
    /// Carries the amount paid.
    Event<double> OnCrack;

private:
    int NextLevelIndex() const { return Saturate<int>(_currentLevelIndex + 1.0); }
    float GetLevelMultiplier(int index) const;

    PiggyBankModule& _context;
    double _currencyValue;
    int _currentLevelIndex;
    float _rewardMultiplier;
    float _improveMultiplier = 1;
    std::vector<std::shared_ptr<IConditionController>> _incomes;
};

}
