#pragma once

#include "framework/core/rules/conditions/CountingCondition.h"
#include "framework/production/tap_events/TapEvent.h"

namespace com::Ostavel::HalcyraFramework::inline TapEvents {

/// Counts something at the end of each tap event played, in any scene. With a `tapEventIndex` of 0 or more, only
/// the `tapEvent` named counts. These conditions can be authored but not stored.
class TapEventCondition : public CountingCondition {
public:
    static void Describe(Type<TapEventCondition>& type);
    void OnBuilt() override;

    bool IsForAllEvents() const { return _tapEventIndex < 0; }
    TapEventModel* GetTapEvent() const { return _tapEvent; }

private:
    TapEventModel* _tapEvent = nullptr;
    int _tapEventIndex = -1;
};

/// A number of tap events is played.
class TapEventPlayCondition : public TapEventCondition {
public:
    static void Describe(Type<TapEventPlayCondition>& type);

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;
};

/// A number of taps is made in tap events.
class TapEventTapsCondition : public TapEventCondition {
public:
    static void Describe(Type<TapEventTapsCondition>& type);

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;
};

/// What the four controllers share. They differ in what an event counts for, and in their text.
class TapEventConditionController : public CountingControllerOf<TapEventCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string Description() const override;

private:
    virtual double CountOf(const TapEvent& ended) const = 0;

    EReachedBeforeStart ReachedBeforeStart() const override { return EReachedBeforeStart::Silent; }
    void Attach() override;
};

class TapEventPlayConditionController : public TapEventConditionController {
public:
    using TapEventConditionController::TapEventConditionController;
    std::string_view DescriptionKey() const override { return "Condition_PlayTapEvents_Description"; }

private:
    double CountOf(const TapEvent&) const override { return 1; }
};

class AllTapEventsPlayConditionController : public TapEventPlayConditionController {
public:
    using TapEventPlayConditionController::TapEventPlayConditionController;
    std::string_view DescriptionKey() const override { return "Condition_PlayTapEvents_Description_All"; }
};

class TapEventsTapsConditionController : public TapEventConditionController {
public:
    using TapEventConditionController::TapEventConditionController;
    std::string_view DescriptionKey() const override { return "Condition_TapsInTapEvents_Description"; }

private:
    double CountOf(const TapEvent& ended) const override { return ended.TapsCounter(); }
};

class AllTapEventsTapsConditionController : public TapEventsTapsConditionController {
public:
    using TapEventsTapsConditionController::TapEventsTapsConditionController;
    std::string_view DescriptionKey() const override { return "Condition_TapsInTapEvents_Description_All"; }
};

}
