/*
 * Completes when the player reaches a location of a given index. The controller takes the current
 * index when it is built, then follows location changes once the module is initialized. Progress
 * is the highest index seen and never goes down.
 */
#include "framework/production/locations/PrestigeLocationReachedCondition.h"

#include "framework/core/rules/conditions/ConditionController.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {
namespace {

class PrestigeLocationReachedConditionController : public ConditionControllerOf<PrestigeLocationReachedCondition> {
public:
    explicit PrestigeLocationReachedConditionController(const PrestigeLocationReachedCondition& condition)
        : ConditionControllerOf(condition), _module(condition.GetPrestigeLocationsModule()) {
        // Before setup the manager is not asked, and the progress stays at -1 until Attach catches
        // up.
        if (Require(_module, "module") && _module->IsSetup())
            _progress = _module->Manager().CurrentLocationIndex();
    }

    double Progress() override { return _progress; }
    double CompleteValue() const override { return Condition().PrestigeLocationIndexNeeded(); }
    // Without a module the condition is never met, even if the needed index is 0 or less.
    bool Check() override { return _module && _progress >= CompleteValue(); }
    std::string_view DescriptionKey() const override { return "Condition_PrestigeLocationReached_Description"; }

private:
    void Attach() override {
        WhenInitialized(_module, [this] {
            PrestigeLocationsManager& manager = _module->Manager();
            Watch(manager.OnBeforeLocationChange, [this](int index, Location&) { Reach(index); });
            // Catches up with a location reached between construction and initialization. An index
            // that the constructor already recorded raises nothing.
            Reach(manager.CurrentLocationIndex());
        });
    }

    void Reach(int index) {
        // Drops repeats and steps back: after 2, a change to 1 or to 2 again is ignored, and 3
        // raises progress.
        if (index <= _progress)
            return;
        _progress = index;
        RaiseProgress();
        // The progress is stored and announced first, so Check sees the new index and listeners
        // hear of progress before completion.
        if (Check())
            RaiseComplete();
    }

    PrestigeLocationsModule* _module;
    // One below the first index, so that reaching location 0 counts as progress.
    int _progress = -1;
};

}

void PrestigeLocationReachedCondition::Describe(Type<PrestigeLocationReachedCondition>& type) {
    type.Field("prestigeLocationsModule", &PrestigeLocationReachedCondition::_prestigeLocationsModule)
        .Field("prestigeLocationIndexNeeded", &PrestigeLocationReachedCondition::_prestigeLocationIndexNeeded);
}

std::shared_ptr<IConditionController> PrestigeLocationReachedCondition::GetController() const {
    return std::make_shared<PrestigeLocationReachedConditionController>(*this);
}

}
