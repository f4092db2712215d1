/*
 * Binds the stored names of the settings and of each income to the members that hold them.
 */
#include "framework/services/piggy_bank/PiggyBankSettings.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

void PiggyBankIncome::Describe(Type<PiggyBankIncome>& type) {
    type.Field("incomeCondition", &PiggyBankIncome::incomeCondition)
        .Field("currencyIncome", &PiggyBankIncome::currencyIncome);
}

// Extends names the base settings, so only the piggy bank's own fields are listed here. The
// strings are separate from the members' names, so renaming a member does not change its stored
// name.
void PiggyBankSettings::Describe(Type<PiggyBankSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("levels", &PiggyBankSettings::_levels)
        .Field("canUpgradeAfterLastLevel", &PiggyBankSettings::_canUpgradeAfterLastLevel)
        .Field("defaultLevelUpMultiplier", &PiggyBankSettings::_defaultLevelUpMultiplier)
        .Field("incomesConditions", &PiggyBankSettings::_incomesConditions)
        .Field("incomeCurrency", &PiggyBankSettings::_incomeCurrency)
        .Field("incomeNeededToCrack", &PiggyBankSettings::_incomeNeededToCrack)
        .Field("iapProduct", &PiggyBankSettings::_iapProduct);
}

}
