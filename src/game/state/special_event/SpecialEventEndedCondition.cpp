/*
 * Lets rules ask whether the special event is over or still open. The condition finds the current
 * scene's event module, and its controller compares that event's state with the wanted one, once
 * when asked and again when the event announces its end.
 */
#include "game/state/special_event/SpecialEventEndedCondition.h"

#include "engine/localization/Localization.h"
#include "framework/core/modules/ModulesManager.h"
#include "framework/core/rules/conditions/ConditionController.h"
#include "game/state/special_event/SpecialEventModule.h"

namespace com::Ostavel::Mirefold {
namespace {

class SpecialEventEndedConditionController final : public YesNoControllerOf<SpecialEventEndedCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    // Without an event the answer is false for either setting. With `eventEnded` off, a running
    // event gives true and an ended one false.
    bool Check() override {
        const SpecialEventController* event = FindEvent();
        return event && event->IsEventEnd() == Condition().EventEnded();
    }
    std::string_view DescriptionKey() const override {
        return Condition().EventEnded() ? "Condition_SpecialEventEnded_Description"
                                        : "Condition_SpecialEventRunning_Description";
    }
    std::string Description() const override { return Localization::Translate(DescriptionKey()); }

private:
    void Attach() override {
        // The event clears its end time before raising OnEnd, so a check made from this callback
        // already sees it as ended.
        if (SpecialEventController* event = FindEvent())
            Watch(event->OnEnd, [this] { Announce(); });
    }

    // Null when the rule names no module or the module has no controller yet; the order of the
    // tests keeps a null module from being dereferenced.
    SpecialEventController* FindEvent() {
        const SpecialEventModule* module = Condition().GetSpecialEventModule();
        return Require(module, "special event module") && module->HasController() ? &module->Controller() : nullptr;
    }
};

}

void SpecialEventEndedCondition::Describe(Type<SpecialEventEndedCondition>& type) {
    type.Field("specialEventModule", &SpecialEventEndedCondition::_specialEventModule)
        .Field("eventEnded", &SpecialEventEndedCondition::_eventEnded);
}

std::shared_ptr<IConditionController> SpecialEventEndedCondition::GetController() const {
    return std::make_shared<SpecialEventEndedConditionController>(*this);
}

SpecialEventModule* SpecialEventEndedCondition::GetSpecialEventModule() const {
    // The stored pointer serves only for its key, which both scenes' modules share, so one rule
    // works in either scene.
    return _specialEventModule ? ModulesManager::Get<SpecialEventModule>(_specialEventModule->Key()) : nullptr;
}

}
