/*
 * Applies the action's multiplier to the piggy bank of its module, through a controller made on
 * request.
 */
#include "framework/services/piggy_bank/ImprovePiggyBankRewardAction.h"

#include "framework/services/piggy_bank/PiggyBankModule.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

void ImprovePiggyBankRewardAction::Describe(Type<ImprovePiggyBankRewardAction>& type) {
    type.Field("piggyBankModule", &ImprovePiggyBankRewardAction::_piggyBankModule)
        .Field("multiplier", &ImprovePiggyBankRewardAction::_multiplier);
}

std::shared_ptr<IActionController> ImprovePiggyBankRewardAction::GetController() const {
    return std::make_shared<ImprovePiggyBankRewardActionController>(*this);
}

bool ImprovePiggyBankRewardActionController::Execute(Variables) {
    // Until the module is ready nothing is multiplied, and false tells the caller so. The check
    // comes first because the next step goes straight to the bank's controller.
    if (!IsReady(Action().GetPiggyBankModule()))
        return false;
    Action().GetPiggyBankModule()->Controller().ImproveMultiplier(Action().Multiplier());
    return true;
}

}
