/*
 * Lets game rules ask about prestiges, count them and raise their reward. Each rule names a
 * prestige module, and its controller reaches the prestige controller through that module. Those
 * that listen for events subscribe through WhenInitialized, as the prestige controller may not
 * exist yet when they are made. Checks and values read its current state on each call and fall
 * back to false or 0 while it is missing.
 */
#include "framework/production/prestige/PrestigeRules.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {
namespace {

class PrestigeAvailableConditionController : public YesNoControllerOf<PrestigeAvailableCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override { return "Condition_PrestigeAvailable_Description"; }

    bool Check() override {
        const PrestigeModule* module = Condition().GetPrestigeModule();
        // The order matters: the module pointer is tested before it is used, and the controller's
        // presence before its state. A rule that asks for false is met while no prestige is
        // available, but not while the controller is missing.
        return Require(module, "module") && module->HasController() &&
               module->Controller().PrestigeAvailable() == Condition().PrestigeAvailable();
    }

private:
    void Attach() override {
        PrestigeModule* module = Condition().GetPrestigeModule();
        WhenInitialized(module,
                        [this, module] { Watch(module->Controller().OnPrestigeAvailable, [this] { Announce(); }); });
    }
};

class PrestigesRangeConditionController : public YesNoControllerOf<PrestigesRangeCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override { return "Condition_PrestigesCountRange_Description"; }

    bool Check() override {
        const PrestigeModule* module = Condition().GetPrestigeModule();
        return Require(module, "module") && module->HasController() &&
               Condition().Contains(module->Controller().PrestigesCount());
    }
};

class PrestigesDynamicValueController : public IDynamicValueController {
public:
    // The callback reads _module, which is why the member is set in the initializer list, before
    // WhenInitialized gets the chance to call it. It reports a change of 1, the step by which a
    // prestige raises the count.
    explicit PrestigesDynamicValueController(PrestigeModule* module) : _module(module) {
        WhenInitialized(module,
                        [this] { Watch(_module->Controller().OnPrestige, [this] { OnValueChange.Raise(1); }); });
    }

    double Value() const override {
        // Can be -1, before a first prestige without progress.
        return _module && _module->HasController() ? _module->Controller().PrestigesCount() : 0;
    }

private:
    PrestigeModule* _module;
};

}

void PrestigesCountCondition::Describe(Type<PrestigesCountCondition>& type) {
    type.Extends<PrestigeRule>().Field("prestigesNeededEquation", &PrestigesCountCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> PrestigesCountCondition::CreateController() const {
    return std::make_shared<PrestigesCountConditionController>(*this);
}

void PrestigesCountConditionController::Attach() {
    PrestigeModule* module = Condition().GetPrestigeModule();
    // Hands over the event itself, so prestiges are counted as they happen and the controller's
    // total is not consulted.
    WhenInitialized(module, [this, module] { Count(module->Controller().OnPrestige); });
}

void PrestigeAvailableCondition::Describe(Type<PrestigeAvailableCondition>& type) {
    type.Extends<PrestigeRule>().Field("prestigeAvailable", &PrestigeAvailableCondition::_prestigeAvailable);
}

std::shared_ptr<IConditionController> PrestigeAvailableCondition::GetController() const {
    return std::make_shared<PrestigeAvailableConditionController>(*this);
}

void PrestigesRangeCondition::Describe(Type<PrestigesRangeCondition>& type) {
    type.Extends<PrestigeRule>()
        .Field("minPrestiges", &PrestigesRangeCondition::_minPrestiges)
        .Field("maxPrestiges", &PrestigesRangeCondition::_maxPrestiges);
}

std::shared_ptr<IConditionController> PrestigesRangeCondition::GetController() const {
    return std::make_shared<PrestigesRangeConditionController>(*this);
}

bool PrestigesRangeCondition::Contains(int prestiges) const {
    // Both ends belong to the range: 2 to 5 takes 2 and 5. A minimum of 3 with a maximum of 0
    // takes 3 and everything above, while 0 and 0 takes only 0. A count of -1 needs a minimum of
    // -1 or less.
    return _minPrestiges <= prestiges && (prestiges <= _maxPrestiges || _maxPrestiges < _minPrestiges);
}

std::shared_ptr<IDynamicValueController> PrestigesDynamicValue::GetController() const {
    return std::make_shared<PrestigesDynamicValueController>(GetPrestigeModule());
}

void ImprovePrestigeCurrencyRewardAction::Describe(Type<ImprovePrestigeCurrencyRewardAction>& type) {
    // The equation must be set in the data, since MultiplierEquation() dereferences it.
    type.Extends<PrestigeRule>().Field("multiplierEquation", &ImprovePrestigeCurrencyRewardAction::_multiplierEquation);
}

std::shared_ptr<IActionController> ImprovePrestigeCurrencyRewardAction::GetController() const {
    return std::make_shared<ImprovePrestigeCurrencyRewardActionController>(*this);
}

bool ImprovePrestigeCurrencyRewardActionController::Execute(Variables args) {
    PrestigeModule* module = Action().GetPrestigeModule();
    // Returns before _multiplier is raised, so a failed call leaves both multipliers as they were.
    if (!IsReady(module))
        return false;
    // The result is multiplied into the reward multiplier and does not replace it: results of 2
    // and then 1.5 make 3. That multiplier is not in the prestige save data and starts at 1 in a
    // new controller.
    module->Controller().ImprovePrestigeRewardMultiplier(_multiplier.Raise(Action().MultiplierEquation(), args));
    return true;
}

}
