/*
 * Enters the piggy bank's types in the type registries.
 */
#include "framework/services/piggy_bank/RegisterPiggyBank.h"

#include "framework/services/piggy_bank/ImprovePiggyBankRewardAction.h"
#include "framework/services/piggy_bank/PiggyBankLevelReward.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

void RegisterPiggyBank() {
    Types::Register<PiggyBankModule, PiggyBankSettings, PiggyBankLevel, PiggyBankLevelReward>();
    // The action's name is spelled out in full, so it does not follow a rename of the class.
    RuleTypes::Register<ImprovePiggyBankRewardAction>(
        "com.Ostavel.HalcyraFramework.PiggyBank.ImprovePiggyBankRewardActionConfig");
}

}
