/*
 * Counts the levels gained on a module's generators while the condition runs, on one chosen
 * generator or on all of them. The condition holds the settings and creates the controller; once
 * the module is initialized, the controller subscribes to the matching generators and adds up what
 * their level events report.
 */
#include "framework/production/generators/rules/GeneratorUpgradeCondition.h"

#include "engine/localization/Localization.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

void GeneratorUpgradeCondition::Describe(Type<GeneratorUpgradeCondition>& type) {
    type.Extends<GeneratorsRule>()
        .Optional("generator", &GeneratorUpgradeCondition::_generator)
        .Field("upgradesNeededEquation", &GeneratorUpgradeCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> GeneratorUpgradeCondition::CreateController() const {
    return std::make_shared<GeneratorUpgradeConditionController>(*this);
}

std::string_view GeneratorUpgradeConditionController::DescriptionKey() const {
    return Condition().GetGenerator() ? "Condition_GeneratorUpgrade_Description"
                                      : "Condition_GeneratorUpgrade_Description_All";
}

std::string GeneratorUpgradeConditionController::Description() const {
    const GeneratorModel* generator = Condition().GetGenerator();
    // The text for all generators still gets a second argument, an empty name.
    return Localization::Translate(DescriptionKey(), CompleteValue(), generator ? generator->Name() : "");
}

void GeneratorUpgradeConditionController::Attach() {
    // Follow walks the live generators through the module's controller, so it has to wait for
    // initialization.
    WhenInitialized(Condition().GetGeneratorsModule(), [this] { Follow(); });
}

void GeneratorUpgradeConditionController::Follow() {
    const GeneratorModel* wanted = Condition().GetGenerator();
    for (const auto& generator : Condition().GetGeneratorsModule()->Controller().Generators()) {
        // The amount in the event is added as it is: one event that reports 10 levels adds 10, not
        // 1. A chosen generator is matched by the address of its model.
        if (!wanted || wanted == &generator->Model())
            Watch(generator->OnLevelChange, [this](std::uint32_t levels) { Add(levels); });
    }
}

}
