#pragma once

#include "framework/core/rules/ICondition.h"

namespace com::Ostavel::HalcyraFramework {

/// A rule written in the test, as in `Authored<IReward>("TimeJumpReward: {...}")`.
template <class Family>
std::shared_ptr<Family> Authored(const std::string& yaml) {
    return Read<std::shared_ptr<Family>>(Yaml::Parse(yaml, "test"));
}

/// The same after a trip through its holder.
template <class Family>
std::shared_ptr<Family> Stored(const std::string& yaml) {
    return ConfigHolder<Family>(Authored<Family>(yaml)).Get();
}

/// A running condition that notes its events: "P" for progress and "C" for completion.
class Watched : public Tracked {
public:
    explicit Watched(std::shared_ptr<IConditionController> running) : controller(std::move(running)) {
        controller->OnProgress.Subscribe(this, [this] { _events += 'P'; });
        controller->OnComplete.Subscribe(this, [this] { _events += 'C'; });
    }
    explicit Watched(const std::string& yaml) : Watched(Stored<ICondition>(yaml)->GetController()) {}

    IConditionController* operator->() const { return controller.get(); }
    std::string TakeEvents() { return std::exchange(_events, {}); }

    std::shared_ptr<IConditionController> controller;

private:
    std::string _events;
};

}
