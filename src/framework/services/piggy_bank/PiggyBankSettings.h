#pragma once

#include "framework/core/persistence/PersistenceSettings.h"
#include "framework/production/economy/CurrencyController.h"
#include "framework/services/piggy_bank/PiggyBankLevel.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

/// One way in which the bank fills: an amount for each time a counting condition completes.
struct PiggyBankIncome {
    static void Describe(Type<PiggyBankIncome>& type);

    std::shared_ptr<ICondition> incomeCondition;
    int currencyIncome = 0;
};

/// The piggy bank's levels, what fills it and what cracks it.
class PiggyBankSettings final : public PersistenceSettings {
public:
    static void Describe(Type<PiggyBankSettings>& type);

    /// At least one.
    const std::vector<PiggyBankLevel*>& Levels() const { return _levels; }
    /// What each crack beyond the last level adds to the multiplier.
    float MultiplierAfterLastLevel() const { return _canUpgradeAfterLastLevel ? _defaultLevelUpMultiplier : 0; }

    const std::vector<PiggyBankIncome>& IncomesConditions() const { return _incomesConditions; }
    CurrencyController& IncomeCurrency() const { return *_incomeCurrency; }
    int IncomeNeededToCrack() const { return _incomeNeededToCrack; }
    InAppPurchaseProduct& IapProduct() const { return *_iapProduct; }

private:
    std::vector<PiggyBankLevel*> _levels;
    bool _canUpgradeAfterLastLevel = true;
    float _defaultLevelUpMultiplier = 1;
    std::vector<PiggyBankIncome> _incomesConditions;
    CurrencyController* _incomeCurrency = nullptr;
    int _incomeNeededToCrack = 0;
    InAppPurchaseProduct* _iapProduct = nullptr;
};

}
