/*
 * Splits the reward into an action, which holds the module and the factor, and a controller, which
 * carries it out.
 */
#pragma once

#include "framework/core/rules/IAction.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

class PiggyBankModule;

/// Multiplies what the piggy bank pays, until the next scene.
class ImprovePiggyBankRewardAction final : public IAction {
public:
    static void Describe(Type<ImprovePiggyBankRewardAction>& type);

    // Each call makes a new controller.
    std::shared_ptr<IActionController> GetController() const override;

    PiggyBankModule* GetPiggyBankModule() const { return _piggyBankModule; }
    float Multiplier() const { return _multiplier; }

private:
    PiggyBankModule* _piggyBankModule = nullptr;
    float _multiplier = 0;
};

// Keeps no fields of its own and reads the module and multiplier from the action at each Execute.
class ImprovePiggyBankRewardActionController final : public ActionControllerOf<ImprovePiggyBankRewardAction> {
public:
    using ActionControllerOf::ActionControllerOf;

    bool Execute(Variables) override;
};

}
