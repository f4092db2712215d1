/*
 * Binds the reward's module and level index to their stored names, and makes the controller that
 * gives it.
 */
#include "framework/services/piggy_bank/PiggyBankLevelReward.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

void PiggyBankLevelReward::Describe(Type<PiggyBankLevelReward>& type) {
    type.Field("piggyBankModule", &PiggyBankLevelReward::_piggyBankModule)
        .Field("levelIndex", &PiggyBankLevelReward::_levelIndex);
}

// Each call makes a new controller.
std::shared_ptr<IRewardController> PiggyBankLevelReward::GetController() const {
    return std::make_shared<PiggyBankLevelRewardController>(*this);
}

}
